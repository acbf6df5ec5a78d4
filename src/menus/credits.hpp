#pragma once

#include "menus/screen.hpp"

namespace tumbra {

struct Menus;

/// The epilogue, the credits and the three hints, which lead back to the start-up screen.
struct Credits {
  // The pictures that they open at.
  static constexpr int epilogue = 1;
  static constexpr int happyEnd = 2;

  explicit Credits(Menus& menus);

  PictureScreen screen;
  int imageIdx = epilogue;  ///< The picture shown, from 1.
};

void presentCredits(Menus& menus, int imageIdx);
void vanishCredits(Menus& menus);

}  // namespace tumbra
