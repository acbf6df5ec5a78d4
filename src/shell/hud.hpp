#pragma once

#include "game/game.hpp"

namespace tumbra {

/// Builds the HUD with its kill-all coin button, all hidden.
void createHud(Game& game);

void updateHUD(Game& game);

}  // namespace tumbra
