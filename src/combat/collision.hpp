#pragma once

#include "combat/combat.hpp"

namespace tumbra {

/// What the hero, every shot and every thrown bomb of an ordinary stage do at a contact.
CollisionHandler collisionHandler(Combat& combat);

}  // namespace tumbra
