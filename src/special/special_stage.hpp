#pragma once

#include <memory>

#include "game/game.hpp"

namespace tumbra {

/// Builds the current stage, which must be a special one.
std::unique_ptr<Stage> createSpecialStage(Game& game);

}  // namespace tumbra
