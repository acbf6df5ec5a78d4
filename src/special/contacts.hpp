#pragma once

#include "combat/shots.hpp"

namespace tumbra {

/// The contacts of the hero, shots, bombs and remains on every flying stage. The end of a contact
/// counts as its beginning does.
void onCollisionSecondBoss(Game& game, Object& self, const Collision& collision);

/// Those rules as an object's handler.
CollisionHandler contactRules(Game& game);

/// Whisks an object away to the left (-1) or the right (+1), and removes it.
void slideAway(Game& game, Object& object, double direction);

}  // namespace tumbra
