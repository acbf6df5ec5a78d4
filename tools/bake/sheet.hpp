#pragma once

#include <string>
#include <vector>

#include "bake/drawing.hpp"
#include "bake/raster.hpp"

namespace tumbra::bake {

/// The names that a `frames` attribute stands for, in byte order. Braces list numbers, as wide as
/// the first: "run{00..4..2,9}.png" is run00.png, run02.png, run04.png and run09.png.
std::vector<std::string> frameNames(std::string_view pattern);

/// The frames of a drawing that has a `<sheet>` element: posed, trimmed and packed.
class Sheet {
 public:
  Sheet(Drawing& drawing, bool hasTwin);

  /// The packed image, at 1 or (with a twin) 2 pixels to the unit.
  [[nodiscard]] Raster image(int density) const;

  /// The frame table, as JSON.
  [[nodiscard]] std::string table() const;

  /// All frames side by side, numbered, with the frame's centre marked.
  [[nodiscard]] Raster contactSheet() const;

 private:
  struct Frame {
    std::string name;
    Box source;                   ///< The whole frame.
    Box picture;                  ///< The part of it that is stored.
    Box texture;                  ///< Where that lies in the sheet.
    std::vector<Raster> rasters;  ///< By density, less one; none when the picture is another's.
    std::size_t original = 0;     ///< The frame that holds its picture, mostly itself.
  };

  void pack();

  std::vector<Frame> _frames;
  Box _size;
};

}  // namespace tumbra::bake
