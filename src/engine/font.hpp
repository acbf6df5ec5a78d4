#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/units.hpp"

struct SDL_Surface;

namespace tumbra {

/// A typeface. A line of it is measured in content units, the same at any resolution.
class Font {
 public:
  /// Throws a ResourceError when the file is missing or damaged.
  explicit Font(std::filesystem::path file);
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;
  ~Font();

  /// The box of a line, in whose middle the capitals and digits stand.
  [[nodiscard]] Size measure(const std::string& text, double size) const;

  struct Lettering {
    std::shared_ptr<SDL_Surface> pixels;
    double middle = 0;  ///< The row that lies in the middle of the line's box.
  };

  /// Light letters get a thin dark edge and dark ones a pale edge, so that both read on any
  /// scenery.
  [[nodiscard]] Lettering render(const std::string& text, int pixelSize, Color color) const;

 private:
  struct Faces;
  std::unique_ptr<Faces> _faces;
};

}  // namespace tumbra
