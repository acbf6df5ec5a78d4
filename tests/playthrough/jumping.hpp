#pragma once

#include "combat/combat.hpp"
#include "playthrough/sight.hpp"

namespace tumbra {

/// Of the hero's centre, on the ground.
constexpr double restingHeight = 227;

/// Whether a jump that is asked for now does better than none, and than one a little later: by
/// the items that it reaches or avoids, and by what it clears that cannot be shot in time.
bool isTimeToJump(const Combat& combat, const Sight& sight);

}  // namespace tumbra
