#pragma once

#include <memory>

#include "game/game.hpp"

namespace tumbra {

/// Builds the current stage through its own set-up. Any other than the eight special stages is a
/// fault of the caller, which throws.
std::unique_ptr<Stage> createSpecialStage(Game& game);

}  // namespace tumbra
