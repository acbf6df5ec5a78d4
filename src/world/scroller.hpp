#pragma once

#include "world/world.hpp"

namespace tumbra {

/// The frame listener that moves the world past the hero, and keeps the hero within bounds.
void scrollWorld(World& world);

/// Lets the flyers hover and wander, by their `speed`. One that comes close to the hero, or is
/// still beyond the right edge, darts to the left; one that is dead or has left is removed.
void driftFlyers(Game& game, double heroX);

constexpr Millis hopTime = 300ms;

/// One step of a flyer's wandering. Physics has no say in it, so it must itself stay in the air.
Ticket hop(Game& game, Object& flyer, Point by);

/// Pushes a flyer that is above or below the screen back towards it.
void keepOnScreen(Object& flyer);

}  // namespace tumbra
