/*
 * Rules that act on the shared `Game`: rewards, floating numbers, scoring all targets at once,
 * timing gates and the stage's floor. They keep no state of their own, only changing `Game` or the
 * caller's `last`. What must outlive a stage goes to `game.app`, the rest to `game.stage`.
 */
#include "game/rules.hpp"

#include <algorithm>
#include <utility>

#include "game/actors.hpp"

namespace tumbra {

void earnCoins(Game& game, int coins) {
  game.progress.coinCount += isDoubleCoinActive ? 2 * coins : coins;
}

void displayPoints(Game& game, Point at, double amount) {
  // Rounded to tenths: 12.34 becomes 123 and shows as 12.3, 12 shows without a decimal, and 0.04
  // shows nothing.
  const long long tenths = std::llround(std::abs(amount) * 10);
  if (tenths == 0) return;
  std::string number = std::to_string(tenths / 10);
  if (tenths % 10 != 0) number += '.' + std::to_string(tenths % 10);

  const bool isGain = amount > 0;
  const Text text = game.engine.text(isGain ? number + "xp" : '-' + number, fontName_text, 15);
  if (!isGain) at.y -= 40;
  // It outlives the stage.
  const Handle<> points =
      game.app.add(game.engine.screen(), text,
                   {.at = at, .anchor = anchor::topLeft, .color = isGain ? Color{} : red});
  // From y = 200 a gain rises to 140, while a loss starts at 160 and rises to 120.
  game.app.transition(
      points,
      {.time = 1000ms, .y = at.y - (isGain ? 60 : 40), .alpha = 0, .onComplete = removeObject});
}

void killAllEnemies(Game& game) {
  const Layers& layers = game.layers;
  for (const Handle<>& group : {layers.enemyGroup, layers.airEnemyGroup, layers.fgGroup}) {
    for (const Handle<Target>& target : group->each<Target>()) {
      // Health already below zero adds nothing instead of lowering the score. `isDead` stays
      // unset, so `takeBeaten` still finds these targets.
      game.hero.score += std::max(std::exchange(target->health, 0), 0.0);
    }
  }
  for (const Handle<>& flyer : layers.airEnemyGroup->each()) flyer->isVisible = false;
}

bool isNoMenuActive(const Game& game) {
  return game.menus == noMenu;
}

Millis takeFrameStep(Game& game) {
  // Asking resets the clock, so a second caller would get only the time since the first.
  return game.now() - std::exchange(game.clocks.timeLastFrame, game.now());
}

bool takeTurn(Game& game, Millis& last, Millis least, Millis spread) {
  // With 1000 ms and a spread of 100 ms, 999 ms is too soon and 1100 ms is enough; between them
  // the draw decides.
  if (game.now() - last < game.engine.random(least, least + spread)) return false;
  last = game.now();
  return true;
}

void createGround(Game& game, Point corner) {
  constexpr Size size{2 * screenWidth, 120};
  const auto ground = game.stage.add<Actor>(
      game.layers.backGroup, Shape{size},
      {.at = corner + Point{size.width / 2, size.height / 2}, .isVisible = false});
  ground->type = Type::ground;
  game.engine.physics.addBody(ground,
                              {.type = BodyType::fixed, .bounce = 0, .filter = groundFilter});
}

}  // namespace tumbra
