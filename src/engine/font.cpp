/*
 * Measures and draws single lines of text with SDL_ttf. Measuring uses one fixed large size and
 * scales the result, so layout does not depend on the resolution, while rendering opens the face
 * at the pixel size asked for. Both share the cache of open faces in `Faces`.
 */
#include "engine/font.hpp"

#include <SDL_ttf.h>

#include <algorithm>
#include <map>

#include "engine/files.hpp"
#include "engine/sdl.hpp"

namespace tumbra {
namespace {

constexpr int measuringSize = 200;
constexpr double lineHeight = 1.1;

SDL_Color edgeColorFor(Color letters) {
  const bool isLight = 0.3 * letters.red + 0.6 * letters.green + 0.1 * letters.blue > 100;
  return isLight ? SDL_Color{30, 18, 26, 255} : SDL_Color{255, 244, 222, 170};
}

}  // namespace

/// The file opened at each size and outline that is in use.
struct Font::Faces {
  explicit Faces(std::filesystem::path fontFile) : file(std::move(fontFile)) { TTF_Init(); }
  Faces(const Faces&) = delete;
  Faces& operator=(const Faces&) = delete;
  ~Faces() {
    // Faces must be closed before the library shuts down.
    open.clear();
    TTF_Quit();
  }

  TTF_Font* at(int size, int outline = 0) {
    auto& face = open[{size, outline}];
    if (!face) {
      face.reset(TTF_OpenFont(file.c_str(), size));
      // The empty entry stays in the map, so a later call tries to open the file again.
      if (!face) throw ResourceError(file, "the font is missing or damaged");
      TTF_SetFontHinting(face.get(), TTF_HINTING_LIGHT);
      TTF_SetFontOutline(face.get(), outline);
    }
    return face.get();
  }

  /// Dragging the window's corner asks for a new size at every step.
  void forgetOldSizes() {
    constexpr std::size_t mostFaces = 32;
    // This closes the measuring face too, which the next `measure` reopens. Pointers from `at`
    // become invalid, so `render` calls this before it fetches any.
    if (open.size() > mostFaces) open.clear();
  }

  std::filesystem::path file;
  std::map<std::pair<int, int>, SdlPointer<TTF_Font, TTF_CloseFont>> open;
};

Font::Font(std::filesystem::path file) : _faces(std::make_unique<Faces>(std::move(file))) {
  // Opens a face at once, so that a bad file throws here and not at the first text.
  _faces->at(measuringSize);
}

Font::~Font() = default;

Size Font::measure(const std::string& text, double size) const {
  int width = 0;
  TTF_SizeUTF8(_faces->at(measuringSize), text.c_str(), &width, nullptr);
  return {width * size / measuringSize, size * lineHeight};
}

Font::Lettering Font::render(const std::string& text, int pixelSize, Color color) const {
  _faces->forgetOldSizes();
  TTF_Font* face = _faces->at(pixelSize);
  int digitHeight = 0;
  TTF_GlyphMetrics(face, '8', nullptr, nullptr, nullptr, &digitHeight, nullptr);
  // Halfway up the digit 8, counted in rows from the top of the letters.
  const double middle = TTF_FontAscent(face) - digitHeight / 2.0;
  const auto draw = [&](TTF_Font* font, SDL_Color ink) {
    return Surface(checked(TTF_RenderUTF8_Blended(font, text.c_str(), ink), "draw a text"));
  };
  const Surface letters = draw(face, {color.red, color.green, color.blue, 255});

  // About a sixteenth of the size, rounded, and at least 1: size 40 gives 48 / 16 = 3.
  const int edge = std::max(1, (pixelSize + 8) / 16);
  Surface edged = draw(_faces->at(pixelSize, edge), edgeColorFor(color));
  // The outline widens the surface by `edge` on each side, so the letters, and the middle row
  // returned, shift by as much.
  SDL_Rect inside{edge, edge, 0, 0};
  SDL_BlitSurface(letters.get(), nullptr, edged.get(), &inside);
  return {std::move(edged), middle + edge};
}

}  // namespace tumbra
