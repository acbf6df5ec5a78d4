#pragma once

#include "menus/screen.hpp"

namespace tumbra {

struct Menus;

/// The strips' button, which leads on, has no id of its own.
inline constexpr const char* stripBtnId = "";

/// The pictures before a stage: its challenge tip if it has one, or else its mission's comic strip.
struct ComicStrips {
  explicit ComicStrips(Menus& menus);

  PictureScreen screen;
  int comicIdx = 1;  ///< The picture shown, from 1.
};

/// Shows picture `n` of those before the current stage. Past the last one, the stage starts.
void displayComicSrips(Menus& menus, int n);

/// Starts the current stage, through its pictures if it opens a mission or has a tip.
void enterStage(Menus& menus);

}  // namespace tumbra
