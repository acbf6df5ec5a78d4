/*
 * Joins the hero's spread shots with the timed release of flyers, bombs and drops, for stages that
 * call `shootFrom` and `attack` from their own frame handlers.
 */
#include "special/barrage.hpp"

#include "animation/effects.hpp"
#include "game/rules.hpp"
#include "special/contacts.hpp"
#include "special/timing.hpp"

namespace tumbra {

// Keeps a reference to the fighter, which must therefore outlive the barrage.
Barrage::Barrage(const Fighter& against, Look bombLook, Object& remainsLayer)
    : hero(against),
      flyers(hero.game, hero.dudeFight, Flyers::hardy, remainsLayer),
      shot(createHerosShot(hero.game, contactRules(hero.game))),
      bomb(std::move(bombLook)),
      drops(hero.game) {
  holdSheet(hero.game, bombExplosion);
  createGround(hero.game, floorCorner);
}

void Barrage::shootFrom(Point muzzle) const {
  // Written before each volley, so an earlier value of the count has no effect here.
  hero.game.aim.nSparyBull = 3;
  fireSpread(hero, shot, muzzle, hero.game.aim.nSparyBull);
}

void Barrage::attack() const {
  Game& game = hero.game;
  flyers.swarm();
  flyers.attack();
  if (takeShrinkingTurn(game, game.special.bossTimeLastFire)) throwBomb(game, bomb, fromTheRight);
  if (takeShrinkingTurn(game, game.special.bossTimeLastCollect, 10)) {
    throwDrop(game, drops, fromTheRight);
  }
}

}  // namespace tumbra
