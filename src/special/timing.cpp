/*
 * Keeps the special stages' clock, holds their shared endings and paces their releases by the time
 * played. `showCountDown` creates the display if need be, and has to run before `countDown` or
 * `alignCountDown`, which take it to be there.
 */
#include "special/timing.hpp"

#include <algorithm>
#include <cstdio>

#include "game/rules.hpp"

namespace tumbra {
namespace {

// Pads to five characters, so 120 s reads "120.0", while 9.5 s gets two blanks in front.
std::string secondsText(Millis time) {
  std::array<char, 16> text{};
  std::snprintf(text.data(), text.size(), "%5.1f", std::chrono::duration<double>(time).count());
  return text.data();
}

}  // namespace

Handle<> addLedText(Game& game, Scope& owner, std::string text) {
  const Handle<> digits = owner.add(game.layers.frontGroup,
                                    game.engine.text(std::move(text), fontName_LED, ledFontSize),
                                    {.anchor = anchor::left, .color = {254, 0, 0}});
  digits->y = 1.2 * digits->height();
  return digits;
}

void alignCountDown(Game& game, double share) {
  Object& display = game.special.stageTimerDisplay;
  display.jumpTo({share * (screenWidth - display.width()), display.y});
}

void showCountDown(Game& game) {
  Handle<>& display = game.special.stageTimerDisplay;
  if (!display) {
    // It outlives the stage, and stays where it is, or where the teardown put it.
    display = addLedText(game, game.app, std::to_string(bossMaximumTime.count()));
    alignCountDown(game, usualCountDownShare);
  }
  display->setText(secondsText(bossMaximumTime));
  display->isVisible = true;
  display->toFront();
}

bool countDown(Game& game) {
  const Millis left = bossMaximumTime - game.stageTime();
  game.special.stageTimerDisplay->setText(secondsText(left));
  // Exactly 120 s played leaves 0 and still counts as in time; one millisecond more ends it.
  return left < 0ms;
}

void winStage(Game& game) {
  killAllEnemies(game);
  game.flags.isStageFinished = true;
}

void setOffBomb(Game& game) {
  game.flags.isStageFinished = game.flags.isDudeDead = true;
}

bool takeTurnAfter(Game& game, Millis& last, Millis gap, Millis spread) {
  return takeTurn(game, last, gap + 1ms, spread);
}

bool takeShrinkingTurn(Game& game, Millis& last, double factor) {
  // With a factor of 1, the rate at 10 s is 2 and the gap 3000 ms; at 60 s the gap is down to
  // about 500 ms. The floor of 1 ms avoids a division by zero as the stage starts.
  const double shootingRate = 20.0s / std::max(game.stageTime(), 1ms);
  const auto gap = std::chrono::duration_cast<Millis>(factor * shootingRate * bossShootSpeed);
  return takeTurnAfter(game, last, gap);
}

}  // namespace tumbra
