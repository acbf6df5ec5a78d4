#pragma once

#include "combat/combat.hpp"

namespace tumbra {

/// The frame listener: the hero fires, then the enemies do, and then the beaten ones die.
void updateCombat(Combat& combat);

}  // namespace tumbra
