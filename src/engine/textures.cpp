#include "engine/textures.hpp"

#include <SDL_image.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <algorithm>
#include <future>

#include "engine/files.hpp"

namespace tumbra {
namespace {

constexpr std::uint32_t alphaMask = 0xff000000;

struct Decoded {
  PictureRef picture;
  Surface pixels;
  SDL_Rect inked{0, 0, 1, 1};  ///< All that is not transparent, with room for a soft edge.
  bool isOpaque = false;       ///< All of that is solid.
};

/// Gives each transparent pixel at a figure's edge its neighbour's colour. Filtering mixes the two,
/// and would otherwise draw a dark fringe. Also finds out what the picture covers.
Decoded finishEdges(Surface surface) {
  const int width = surface->w;
  const int height = surface->h;
  const std::ptrdiff_t pitch = surface->pitch / 4;
  Decoded result;
  SDL_Point least{width, height};
  SDL_Point most{-1, -1};
  int solidPixels = 0;
  for (int y = 0; y < height; ++y) {
    std::uint32_t* row = static_cast<std::uint32_t*>(surface->pixels) + y * pitch;
    const std::uint32_t* above = y > 0 ? row - pitch : row;
    const std::uint32_t* below = y + 1 < height ? row + pitch : row;
    for (int x = 0; x < width; ++x) {
      solidPixels += static_cast<int>(row[x] >= alphaMask);
      if ((row[x] & alphaMask) != 0) {
        least = {std::min(least.x, x), std::min(least.y, y)};
        most = {std::max(most.x, x), y};
        continue;
      }
      const int left = std::max(x - 1, 0);
      const int right = std::min(x + 1, width - 1);
      // Alpha is the highest byte, so the greatest neighbour is the most solid one.
      const std::uint32_t solid = std::max({above[left], above[x], above[right], row[left],
                                            row[right], below[left], below[x], below[right]});
      row[x] = solid & ~alphaMask;
    }
  }
  result.isOpaque = most.x >= 0 && solidPixels == (most.x + 1 - least.x) * (most.y + 1 - least.y);
  const int room = result.isOpaque ? 0 : 2;
  const SDL_Rect whole{0, 0, width, height};
  const SDL_Rect inked{least.x - room, least.y - room, most.x + 1 - least.x + 2 * room,
                       most.y + 1 - least.y + 2 * room};
  if (most.x >= 0) SDL_IntersectRect(&inked, &whole, &result.inked);
  result.pixels = std::move(surface);
  return result;
}

double pixelsOf(const PictureRef& picture) {
  return picture->size.width * picture->size.height * (picture->pixelFile == picture->file ? 1 : 4);
}

Decoded decode(const PictureRef& picture) {
  Surface pixels(IMG_Load(picture->pixelFile.c_str()));
  if (pixels && pixels->format->format != SDL_PIXELFORMAT_ABGR8888) {
    pixels.reset(SDL_ConvertSurfaceFormat(pixels.get(), SDL_PIXELFORMAT_ABGR8888, 0));
  }
  if (!pixels) {
    SDL_TLSCleanup();  // SDL frees the error text only of threads that it started itself.
    throw ResourceError(picture->pixelFile, "the picture is damaged");
  }
  Decoded decoded = finishEdges(std::move(pixels));
  decoded.picture = picture;
  return decoded;
}

/// Gives the pages of freed pixels back to the system. Pictures under the threshold below, and
/// their textures where the graphics card is the computer's own memory, lie among other blocks of
/// the heap, which keeps their pages when they are freed.
void returnFreedPages() {
#ifdef __GLIBC__
  malloc_trim(0);
#endif
}

Decoded takeFirstDone(std::vector<std::future<Decoded>>& jobs) {
  const auto isDone = [](const auto& job) { return job.wait_for(0s) == std::future_status::ready; };
  auto done = jobs.end();
  while ((done = std::ranges::find_if(jobs, isDone)) == jobs.end()) jobs.back().wait_for(500us);
  std::future<Decoded> job = std::move(*done);
  jobs.erase(done);
  return job.get();
}

}  // namespace

Textures::Textures(SDL_Renderer* renderer) : _renderer(renderer) {
#ifdef __GLIBC__
  // Pixels go straight back to the system. Left to itself, each decoding thread's heap would keep
  // the room of the largest picture that it ever held.
  mallopt(M_MMAP_THRESHOLD, 1 << 20);
#endif
}

void Textures::load(std::span<const PictureRef> pictures) {
  std::vector<PictureRef> missing;
  for (const PictureRef& picture : pictures) {
    if (!_sheets.contains(picture) && std::ranges::count(missing, picture) == 0) {
      missing.push_back(picture);
    }
  }
  if (missing.empty()) return;
  IMG_Init(IMG_INIT_PNG);  // Left to the first decoder, this would race with the second.

  // The largest start first, and the small ones are uploaded while those are still at work.
  constexpr std::size_t mostAtOnce = 7;
  std::ranges::sort(missing, {}, pixelsOf);
  std::vector<std::future<Decoded>> jobs;
  while (!missing.empty() || !jobs.empty()) {
    for (; !missing.empty() && jobs.size() < mostAtOnce; missing.pop_back()) {
      jobs.push_back(std::async(std::launch::async, decode, missing.back()));
    }
    const Decoded decoded = takeFirstDone(jobs);
    const double density = decoded.pixels->w / decoded.picture->size.width;
    const SDL_Rect& inked = decoded.inked;
    Sheet sheet{
        .density = density,
        .inked = {inked.x / density, inked.y / density, inked.w / density, inked.h / density},
        .isOpaque = decoded.isOpaque};
    sheet.levels.push_back(upload(*decoded.pixels, inked));
    _sheets.emplace(decoded.picture, std::move(sheet));
  }
  returnFreedPages();  // Those of the decoders.
}

void Textures::loadOnly(std::span<const PictureRef> pictures) {
  const auto freed = std::erase_if(_sheets, [&](const auto& entry) {
    return std::ranges::count(pictures, entry.first.lock()) == 0;
  });
  if (freed > 0) returnFreedPages();
  load(pictures);
}

Textures::Sheet& Textures::sheet(const PictureRef& picture) {
  load({&picture, 1});
  return _sheets.find(picture)->second;
}

SDL_Texture* Textures::reduced(Sheet& sheet, std::size_t level) {
  while (sheet.levels.size() <= level) {
    SDL_Texture* larger = sheet.levels.back().get();
    SDL_Point size;
    SDL_QueryTexture(larger, nullptr, nullptr, &size.x, &size.y);
    Texture smaller = makeTarget((size.x + 1) / 2, (size.y + 1) / 2);
    SDL_SetRenderTarget(_renderer, smaller.get());
    SDL_SetTextureBlendMode(larger, SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(larger, 255, 255, 255);
    SDL_SetTextureAlphaMod(larger, 255);
    SDL_RenderCopy(_renderer, larger, nullptr, nullptr);
    SDL_SetRenderTarget(_renderer, nullptr);
    sheet.levels.push_back(std::move(smaller));
  }
  return sheet.levels[level].get();
}

const Textures::Line& Textures::line(const Text& text, int pixelSize, Color color) {
  Line& line = _lines[{text.font, pixelSize, color, text.string}];
  if (!line.texture) {
    const auto [pixels, middle] = text.font->render(text.string, pixelSize, color);
    line = {
        upload(*pixels, {0, 0, pixels->w, pixels->h}), {1.0 * pixels->w, 1.0 * pixels->h}, middle};
  }
  line.isUsed = true;
  return line;
}

void Textures::sweep() {
  if (std::erase_if(_sheets, [](const auto& entry) { return entry.first.expired(); }) > 0) {
    returnFreedPages();
  }
  std::erase_if(_lines, [](const auto& entry) { return !entry.second.isUsed; });
  for (auto& [key, line] : _lines) line.isUsed = false;
}

Texture Textures::makeTarget(int width, int height) {
  Texture target(checked(SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888,
                                           SDL_TEXTUREACCESS_TARGET, width, height),
                         "make a texture"));
  SDL_SetTextureScaleMode(target.get(), SDL_ScaleModeLinear);
  return target;
}

Texture Textures::upload(const SDL_Surface& pixels, SDL_Rect part) {
  Texture texture(checked(
      SDL_CreateTexture(_renderer, pixels.format->format, SDL_TEXTUREACCESS_STATIC, part.w, part.h),
      "make a texture"));
  const auto* rows = static_cast<const std::uint32_t*>(pixels.pixels);
  SDL_UpdateTexture(texture.get(), nullptr,
                    rows + std::ptrdiff_t{part.y} * (pixels.pitch / 4) + part.x, pixels.pitch);
  SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
  return texture;
}

}  // namespace tumbra
