#pragma once

#include "game/game.hpp"

namespace tumbra {

/// Show and hide the HUD, with its kill-all and pause buttons.
void presentInGameMenu(Hud& hud);
void vanishInGameMenu(Hud& hud);

}  // namespace tumbra
