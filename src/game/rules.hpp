#pragma once

#include "game/game.hpp"

namespace tumbra {

/// Every coin reward counts double, and the HUD shows the badge that says so.
constexpr bool isDoubleCoinActive = true;

void earnCoins(Game& game, int coins);

/// A floating number: a gain in white, a loss in red, and nothing if it rounds to 0.0.
void displayPoints(Game& game, Point at, double amount);

/// Turns the health left to every enemy and obstacle into score. They die on the next frame.
void killAllEnemies(Game& game);

/// The gate of a stage's buttons.
bool isNoMenuActive(const Game& game);

/// The time since a scrolling listener last asked, which is what the world moves by.
Millis takeFrameStep(Game& game);

/// Whether a gap, drawn anew at each call from `least` to `least` + `spread`, has passed since
/// `last`. If so, `last` becomes now.
bool takeTurn(Game& game, Millis& last, Millis least, Millis spread = 100ms);

/// The hidden floor, twice as wide as the screen, with its top-left corner at `corner`.
void createGround(Game& game, Point corner);

}  // namespace tumbra
