#pragma once

#include <memory>

#include "support/phone.hpp"

namespace tumbra {

/// That of a player who has finished the game, and has coins to burn.
Progress unlockedProgress();

/// A game whose `stage` has just started, with the hero level, upgrades, coins and enemy health
/// that a player has on first getting there.
std::unique_ptr<Phone> arriveAt(StageId stage, bool isKurt = true, std::uint64_t seed = 1);

}  // namespace tumbra
