#pragma once

#include "game/game.hpp"

// The special stages' time limit, and the pace at which they release things.
namespace tumbra {

constexpr Millis bossMaximumTime = 120s;
constexpr Millis bossShootSpeed = 1500ms;  ///< The gap that all others are measured by.

/// Red digits at the top left of the front layer.
Handle<> addLedText(Game& game, Scope& owner, std::string text);

/// Shows the count-down, over all that the stage has put in the front layer so far.
void showCountDown(Game& game);

/// Moves it `share` of the way across the room that its text leaves on the screen.
void alignCountDown(Game& game, double share);
constexpr double usualCountDownShare = 0.6;  ///< Where all but the disarm stage show it.

/// Writes the seconds left into the count-down, and says whether they have run out.
bool countDown(Game& game);

/// Wins the stage; the health that its enemies have left becomes score.
void winStage(Game& game);

/// Loses a stage that has no hero to hurt.
void setOffBomb(Game& game);

/// As `takeTurn`, but the gap must be exceeded.
bool takeTurnAfter(Game& game, Millis& last, Millis gap, Millis spread = 100ms);

/// The gap is `factor` times `bossShootSpeed` 20 s into the stage, half that at 40 s, and so on.
bool takeShrinkingTurn(Game& game, Millis& last, double factor = 1);

}  // namespace tumbra
