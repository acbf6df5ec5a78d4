#pragma once

#include "engine/draw_list.hpp"
#include "engine/textures.hpp"

namespace tumbra {

/// Draws the content area over the whole of an SDL renderer's output.
class Renderer {
 public:
  Renderer(SDL_Renderer* renderer, Size content)
      : _renderer(renderer), _content(content), _textures(renderer) {}

  /// Draws the list. If any pictures are `wanted`, they first take the place of all decoded ones.
  void draw(const DrawList& list, std::span<const PictureRef> wanted);

 private:
  /// An item with its pixels at hand; a shape has none.
  struct Quad {
    const DrawItem* item = nullptr;
    Rect bounds;
    SDL_Texture* texture = nullptr;
    std::optional<SDL_Rect> source;
    bool isOpaque = false;
  };

  void paint(const DrawList& list, SDL_Texture* target);

  /// The items from the topmost one that hides all the others.
  std::span<const DrawItem> uncovered(const DrawList& list);

  Quad prepare(const DrawItem& item, const Region& region);
  Quad prepare(const DrawItem& item, const Text& text);
  Quad prepare(const DrawItem& item, const Capture& capture);
  void paintTexture(const Quad& quad) const;
  void paintShape(const DrawItem& item, double cornerRadius) const;

  SDL_Renderer* _renderer;
  Size _content;
  SDL_Point _output{};
  double _zoom = 1;  ///< Pixels to a content unit, down the screen.
  Textures _textures;
  std::map<std::weak_ptr<const DrawList>, Texture, std::owner_less<>> _captures;
};

}  // namespace tumbra
