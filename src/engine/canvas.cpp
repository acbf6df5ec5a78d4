/*
 * Renders the engine's draw list into a surface in memory through SDL's software renderer, with no
 * window. Reading a pixel or saving a PNG shows what the last draw left there. Each draw also
 * takes the engine's wanted pictures, which empties that list.
 */
#include "engine/canvas.hpp"

#include <SDL_image.h>

#include "engine/engine.hpp"
#include "engine/renderer.hpp"

namespace tumbra {

struct Canvas::Parts {
  Parts(int width, int height, Size content)
      : surface(makeSurface(width, height)),
        device(checked(SDL_CreateSoftwareRenderer(surface.get()), "draw")),
        renderer(device.get(), content) {}

  // The order matters: the device draws into the surface and the renderer uses the device, so each
  // is made after what it needs and destroyed before it.
  Surface surface;
  SdlPointer<SDL_Renderer, SDL_DestroyRenderer> device;
  Renderer renderer;
};

Canvas::Canvas(Engine& engine, int width, int height)
    : _engine(engine), _parts(std::make_unique<Parts>(width, height, engine.settings().content)) {}

Canvas::~Canvas() = default;

void Canvas::draw(double blend) {
  _parts->renderer.draw(_engine.drawList(blend), _engine.takeWantedPictures());
  SDL_RenderPresent(_parts->device.get());
}

Color Canvas::pixel(int x, int y) const {
  const SDL_Surface& surface = *_parts->surface;
  const auto* pixels = static_cast<const std::uint32_t*>(surface.pixels);
  Color color;
  // `pitch` counts bytes and a pixel takes four, so a pitch of 400 puts row 2 at index 200.
  SDL_GetRGB(pixels[y * (surface.pitch / 4) + x], surface.format, &color.red, &color.green,
             &color.blue);
  return color;
}

void Canvas::savePng(const std::filesystem::path& file) const {
  const Surface opaque(
      checked(SDL_ConvertSurfaceFormat(_parts->surface.get(), SDL_PIXELFORMAT_RGB24, 0), "draw"));
  if (IMG_SavePNG(opaque.get(), file.c_str()) != 0) {
    throw std::runtime_error("cannot write " + file.string());
  }
}

}  // namespace tumbra
