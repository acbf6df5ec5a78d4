#pragma once

#include "menus/screen.hpp"

namespace tumbra {

struct Menus;

/// The first screen: the chosen hero, the coins, and the bar that leads everywhere else.
struct StartupMenu {
  explicit StartupMenu(Menus& menus);

  Screen screen;
  Handle<> menuBG;
  Handle<> notImageSound;
  Handle<> bestScoreDisplay;  ///< The coin count.
};

/// Covers everything for a moment and fades. It takes no touches.
void showSplash(Menus& menus);

/// Reloads the stats, sets the tuning from them and presents the start-up screen.
void createStartupMenu(Menus& menus);

/// Shows the start-up screen in place of the HUD, with the coins as they are now.
void presentStarupMenu(Menus& menus);
void vanishStartupMenu(Menus& menus);

}  // namespace tumbra
