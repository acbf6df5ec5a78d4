#pragma once

#include <cairo.h>

#include <filesystem>
#include <memory>
#include <string>

namespace tumbra::bake {

struct Box {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;

  [[nodiscard]] Box times(int factor) const {
    return {x * factor, y * factor, width * factor, height * factor};
  }
  bool operator==(const Box&) const = default;
};

/// A picture in memory, transparent at first.
class Raster {
 public:
  /// Throws when a side is longer than every graphics card can take.
  Raster(int width, int height);

  /// Renders `svg` to fill the whole picture.
  Raster(int width, int height, const std::string& svg);

  [[nodiscard]] int width() const { return cairo_image_surface_get_width(_surface.get()); }
  [[nodiscard]] int height() const { return cairo_image_surface_get_height(_surface.get()); }

  /// The smallest box around everything that can be seen; empty when nothing can.
  [[nodiscard]] Box inked() const;

  /// Paints the part `from` of `source` over this picture, scaled to fill `to`.
  void paint(const Raster& source, Box from, Box to);
  void fill(Box box, double red, double green, double blue, double alpha = 1);
  void caption(const std::string& text, int x, int y);

  void save(const std::filesystem::path& file) const;

  /// Saves with a palette, which makes the file about a quarter as large.
  void saveCompact(const std::filesystem::path& file) const;

 private:
  std::shared_ptr<cairo_surface_t> _surface;
};

}  // namespace tumbra::bake
