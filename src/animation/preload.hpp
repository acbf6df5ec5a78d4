#pragma once

#include "game/game.hpp"

namespace tumbra {

/// Builds the animations that live as long as the app, directly on the screen.
Preloaded preload(Game& game);

/// Has the sprite's sheet decoded with the stage's pictures, although it is hidden for now.
void preloadSheet(Game& game, const Object& sprite);

/// The same for the effects and indicators, which any stage may show.
void preloadEffectSheets(Game& game);

}  // namespace tumbra
