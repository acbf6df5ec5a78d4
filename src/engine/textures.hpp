#pragma once

#include <map>
#include <span>
#include <tuple>
#include <vector>

#include "engine/look.hpp"
#include "engine/sdl.hpp"

namespace tumbra {

/// The pixels of pictures and texts on the graphics card, for as long as they are wanted.
class Textures {
 public:
  explicit Textures(SDL_Renderer* renderer);

  struct Sheet {
    std::vector<Texture> levels;  ///< The pixels, and as many halvings as were asked for.
    double density = 1;           ///< Pixels of the first level to a content unit.
    Rect inked;  ///< The part that is stored, in content units: the rest is transparent.
    bool isOpaque = false;
  };

  struct Line {
    Texture texture;
    Size size;  ///< In pixels.
    double middle = 0;
    bool isUsed = false;
  };

  /// Decodes those that are not decoded yet, side by side. Throws if one is damaged.
  void load(std::span<const PictureRef> pictures);
  Sheet& sheet(const PictureRef& picture);

  /// Loads `pictures` and frees all others, which are decoded again if they are shown again.
  void loadOnly(std::span<const PictureRef> pictures);

  /// The picture halved `level` times, which keeps a much reduced one from glittering.
  SDL_Texture* reduced(Sheet& sheet, std::size_t level);

  const Line& line(const Text& text, int pixelSize, Color color);

  /// Frees the pictures that nobody holds, and the texts not asked for since the last sweep.
  void sweep();

  /// A texture that can be drawn into.
  Texture makeTarget(int width, int height);

 private:
  Texture upload(const SDL_Surface& pixels, SDL_Rect part);

  SDL_Renderer* _renderer;
  std::map<std::weak_ptr<const Picture>, Sheet, std::owner_less<>> _sheets;
  std::map<std::tuple<const Font*, int, Color, std::string>, Line> _lines;
};

}  // namespace tumbra
