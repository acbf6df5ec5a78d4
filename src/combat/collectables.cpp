/*
 * Creates the items that drop into a stage and carries out what each does when the hero touches
 * it. releaseCollectable and dropCoins both start from create and then add a physics body suited
 * to the item. pickUp, called from the collision handler, removes the item and acts on its name.
 * For the two power-ups the pending timer in Combat is itself the state: isMagnetActive and
 * isNullifierActive ask nothing else.
 */
#include "combat/collectables.hpp"

#include "combat/damage.hpp"
#include "combat/hero.hpp"
#include "game/rules.hpp"

namespace tumbra {
namespace {

// The item has no body yet; the caller must add one for it to fall and be touched.
Handle<Collectable> create(Game& game, const CollectableTemplate& kind, Point at) {
  const auto item = game.stage.add<Collectable>(game.layers.collectableGroup, kind.look,
                                                {.at = at, .scale = spriteScale});
  const bool isPowerUp = kind.name == Item::magnet || kind.name == Item::stopEnemyShooting;
  item->type = isPowerUp ? Type::powerup : Type::collectable;
  item->speed = worldSpeed;
  item->name = kind.name;
  item->bulletIdx = kind.bulletIdx;
  return item;
}

const CollectableTemplate& coinTemplate(const Combat& combat) {
  // The first row of the collectables must be the coin, as both dropped coins and the one that
  // flies off after a pick-up take their look from it.
  return combat.collectables.row(1);
}

/// A second pick-up starts the whole duration again.
void startPowerUp(Game& game, Ticket& timer, const Handle<>& indicator, Millis duration) {
  game.sounds.play(game.sounds.powerUpNullifier);
  // Without this the earlier timer would hide the indicator too soon. With a duration of 10 s,
  // pick-ups at 0 s and 4 s must end at 14 s, not at 10 s.
  timer.cancel();
  indicator->isVisible = true;
  timer = game.stage.after(duration, [indicator] { indicator->isVisible = false; });
}

}  // namespace

void releaseCollectable(Combat& combat, const CollectableTemplate& kind, Point at) {
  const Handle<Collectable> item = create(combat.game, kind, at);
  // The finish marker stands upright and as tall as the screen, so that it cannot be missed.
  const bool isFinish = kind.name == Item::finishStage;
  combat.game.engine.physics.addBody(item,
                                     {.shapes = {isFinish ? box(20, item->height()) : itemShape},
                                      .friction = 0.6,
                                      .bounce = 0,
                                      .filter = collectableFilter,
                                      .isFixedRotation = isFinish});
}

void dropCoins(Combat& combat, double n, Point at) {
  Game& game = combat.game;
  Random& random = game.engine.random;
  // For n = 5 this is 2.5 rounded up, so 3 coins. Zero or less drops none.
  for (int left = static_cast<int>(std::ceil(n / 2)); left > 0; --left) {
    const Handle<Collectable> coin = create(game, coinTemplate(combat), at);
    game.engine.physics.addBody(coin, {.radius = 8,
                                       .friction = 0.1,
                                       .bounce = 0.5,
                                       .filter = collectableFilter,
                                       .isFixedRotation = true});
    // Sideways the push lies between -0.01 and 0.025, so coins tend to the right; the negative
    // height throws them upwards.
    coin->body.applyLinearImpulse({random(-2, 5) * 0.005, random(-3, -2) * 0.01});
    // The magnet is asked when the coin drops, so one picked up later does not draw coins that are
    // already out.
    if (!combat.isMagnetActive()) continue;
    // The hero's position is read when the 200 ms are over, and the coin then flies to that fixed
    // point. The callback refers to combat, which must still exist by then.
    game.stage.after(200ms, [&combat, coin] {
      combat.game.stage.transition(coin, {.time = 750ms, .x = combat.dude->x, .y = combat.dude->y});
    });
  }
}

void dropPowerup(Combat& combat) {
  Random& random = combat.game.engine.random;
  const CollectableTemplate& kind = random.pick(combat.powerUps);
  // Up to a fifth of the screen's width beyond the right edge, from where the world's movement
  // carries the item in.
  const double x = random(static_cast<int>(screenWidth / 2), static_cast<int>(screenWidth * 1.2));
  releaseCollectable(combat, kind, {x, -20});
}

void pickUp(Combat& combat, Collectable& item) {
  Game& game = combat.game;
  // The item goes whatever its kind. Its name, position and bullet row are still read below, so
  // the object has to outlive this call.
  item.remove();
  switch (item.name) {
    case Item::health: return healHero(game);
    case Item::death1: return strikeAllEnemies(game);
    case Item::camelRide: return ride(combat);
    case Item::coinB:
      earnCoins(game, 1);
      flyCoin(game, game.engine.screen(), coinTemplate(combat).look, item.position(), {0, 0}, 0);
      return game.sounds.play(game.sounds.coinCollect);
    case Item::bullet:
      combat.bulletIdx = item.bulletIdx;
      return game.sounds.play(game.sounds.bullet);
    case Item::teleport:
      // The hero's x is read after the delay, so he drops in from above wherever he has got to by
      // then.
      game.stage.after(200ms, [dude = combat.dude] { dude->jumpTo({dude->x, -10}); });
      return;
    // Only raises the flag; ending the stage is left to whoever reads it.
    case Item::finishStage: game.flags.isStageFinished = true; return;
    case Item::magnet:
      return startPowerUp(game, combat.magnetTimer, game.preloaded.magnetSprite,
                          game.tuning.magnetDuration);
    case Item::stopEnemyShooting:
      return startPowerUp(game, combat.nullifierTimer, game.preloaded.nullifierSprite,
                          game.tuning.enemyStopShootingDuration);
  }
}

}  // namespace tumbra
