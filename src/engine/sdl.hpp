#pragma once

#include <SDL.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace tumbra {

template <auto destroy>
struct SdlDeleter {
  void operator()(auto* pointer) const { destroy(pointer); }
};

/// Owns what an SDL function made.
template <class T, auto destroy>
using SdlPointer = std::unique_ptr<T, SdlDeleter<destroy>>;

using Surface = SdlPointer<SDL_Surface, SDL_FreeSurface>;
using Texture = SdlPointer<SDL_Texture, SDL_DestroyTexture>;

/// `result`, unless it is null: then throws with SDL's reason.
template <class T>
T* checked(T* result, const char* attempt) {
  if (!result) throw std::runtime_error(std::string("cannot ") + attempt + ": " + SDL_GetError());
  return result;
}

inline Surface makeSurface(int width, int height) {
  return Surface(checked(
      SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888), "draw"));
}

}  // namespace tumbra
