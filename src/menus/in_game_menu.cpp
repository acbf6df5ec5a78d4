/*
 * Shows or hides the HUD by setting the visibility of its parts from one list, so a part left out
 * of that list keeps its own state.
 */
#include "menus/in_game_menu.hpp"

namespace tumbra {
namespace {

void setVisible(Hud& hud, bool isVisible) {
  for (const Handle<>& part :
       {hud.redcross, hud.damageBar, hud.healthBar, hud.dudeHealthText, hud.xpMaxBar, hud.xpBar,
        hud.xpDisplayText, hud.scoreDisplay, hud.dudeLevelText, hud.coinDisplay, hud.coinFace,
        hud.isDoubleCoinActiveImage, hud.pauseBtn}) {
    part->isVisible = isVisible;
  }
}

}  // namespace

void presentInGameMenu(Hud& hud) {
  setVisible(hud, true);
}

void vanishInGameMenu(Hud& hud) {
  setVisible(hud, false);
}

}  // namespace tumbra
