#pragma once

#include "combat/combat.hpp"

namespace tumbra {

/// An item that falls from `at`, and then passes with the world.
void releaseCollectable(Combat& combat, const CollectableTemplate& kind, Point at);

/// Bursts half of `n` coins, rounded up. A running magnet draws them to the hero.
void dropCoins(Combat& combat, double n, Point at);

/// Drops one of the two power-ups from above the screen.
void dropPowerup(Combat& combat);

/// The hero touches an item.
void pickUp(Combat& combat, Collectable& item);

}  // namespace tumbra
