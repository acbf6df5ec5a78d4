/*
 * Holds pictures as Cairo surfaces, fills them from SVG text through librsvg or from other
 * pictures, and writes them out as PNG files. Each drawing method makes a short-lived Cairo
 * context, so no transform or colour carries over from one call to the next. Compact saving goes
 * through the outside program pngquant, which must be on the PATH.
 */
#include "bake/raster.hpp"

#include <librsvg/rsvg.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <vector>

namespace tumbra::bake {
namespace {

constexpr int longestSide = 4096;

auto painter(cairo_surface_t* surface) {
  return std::unique_ptr<cairo_t, decltype(&cairo_destroy)>(cairo_create(surface), cairo_destroy);
}

[[noreturn]] void fail(GError* error) {
  // Takes over the error, which must not be null. The exception copies the message before the
  // owner frees it.
  const std::unique_ptr<GError, decltype(&g_error_free)> owner(error, g_error_free);
  throw std::runtime_error(error->message);
}

bool run(std::vector<std::string> command) {
  // The extra element stays null and ends the argument list, as posix_spawnp requires. The others
  // point into `command`, which therefore has to outlive the call. A status of 0 means that the
  // program exited by itself with code 0.
  std::vector<char*> arguments(command.size() + 1);
  std::ranges::transform(command, arguments.begin(), [](std::string& word) { return word.data(); });
  pid_t child = 0;
  int status = 0;
  return posix_spawnp(&child, arguments[0], nullptr, nullptr, arguments.data(), environ) == 0 &&
         waitpid(child, &status, 0) == child && status == 0;
}

}  // namespace

Raster::Raster(int width, int height) {
  if (std::max(width, height) > longestSide) {
    throw std::runtime_error("the image would be " + std::to_string(width) + " by " +
                             std::to_string(height) + ", over " + std::to_string(longestSide));
  }
  // Copies of a Raster share this surface, so painting on one shows in the other.
  _surface.reset(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height),
                 cairo_surface_destroy);
}

Raster::Raster(int width, int height, const std::string& svg) : Raster(width, height) {
  GError* error = nullptr;
  const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle(
      rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error),
      g_object_unref);
  const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
  if (!handle || rsvg_handle_render_document(handle.get(), painter(_surface.get()).get(), &viewport,
                                             &error) == FALSE) {
    fail(error);
  }
}

Box Raster::inked() const {
  constexpr std::uint32_t faintest = 3;  // Of 255: the tail of a glow is not worth its space.
  // Cairo may hold back drawing; without the flush, the pixels read directly could be out of date.
  cairo_surface_flush(_surface.get());
  const unsigned char* pixels = cairo_image_surface_get_data(_surface.get());
  const std::ptrdiff_t stride = cairo_image_surface_get_stride(_surface.get());
  int left = width();
  int top = height();
  int right = 0;
  int bottom = 0;
  for (int y = 0, rows = height(), columns = width(); y < rows; ++y) {
    for (int x = 0; x < columns; ++x) {
      std::uint32_t pixel = 0;
      std::memcpy(&pixel, pixels + y * stride + x * sizeof pixel, sizeof pixel);
      // The top byte of an ARGB32 pixel is its alpha, whatever the byte order of the machine.
      if (pixel >> 24 < faintest) continue;
      left = std::min(left, x);
      top = std::min(top, y);
      // Right and bottom lie one past the last visible pixel: columns 3 to 7 give left 3, right 8
      // and width 5. So a right of 0 can only mean that nothing was found.
      right = std::max(right, x + 1);
      bottom = y + 1;
    }
  }
  return right == 0 ? Box{} : Box{left, top, right - left, bottom - top};
}

void Raster::paint(const Raster& source, Box from, Box to) {
  if (from.width == 0 || from.height == 0) return;
  const auto cr = painter(_surface.get());
  cairo_translate(cr.get(), to.x, to.y);
  cairo_scale(cr.get(), static_cast<double>(to.width) / from.width,
              static_cast<double>(to.height) / from.height);
  // Set after the scaling, so the offset counts in pixels of the source. From {5, 5, 10, 10} to
  // {2, 2, 20, 20}, source pixel 5 lands at 2 and the edge at 15 lands at 22.
  cairo_set_source_surface(cr.get(), source._surface.get(), -from.x, -from.y);
  cairo_rectangle(cr.get(), 0, 0, from.width, from.height);
  cairo_fill(cr.get());
}

void Raster::fill(Box box, double red, double green, double blue, double alpha) {
  const auto cr = painter(_surface.get());
  cairo_set_source_rgba(cr.get(), red, green, blue, alpha);
  cairo_rectangle(cr.get(), box.x, box.y, box.width, box.height);
  cairo_fill(cr.get());
}

void Raster::caption(const std::string& text, int x, int y) {
  const auto cr = painter(_surface.get());
  cairo_set_source_rgb(cr.get(), 1, 1, 1);
  cairo_set_font_size(cr.get(), 12);
  cairo_move_to(cr.get(), x, y);
  cairo_show_text(cr.get(), text.c_str());
}

void Raster::save(const std::filesystem::path& file) const {
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
  if (cairo_surface_write_to_png(_surface.get(), file.c_str()) != CAIRO_STATUS_SUCCESS) {
    throw std::runtime_error("cannot write " + file.string());
  }
}

void Raster::saveCompact(const std::filesystem::path& file) const {
  // The draft lies in the folder of the target, so the final rename replaces the old file in one
  // step, and a failed pngquant leaves that file as it was.
  const std::filesystem::path draft = file.string() + ".draft";
  save(draft);
  const bool isDone =
      run({"pngquant", "--force", "--strip", "--floyd=0.5", "--output", draft, "--", draft});
  if (!isDone) {
    std::filesystem::remove(draft);
    throw std::runtime_error("pngquant failed on " + file.string());
  }
  std::filesystem::rename(draft, file);
}

}  // namespace tumbra::bake
