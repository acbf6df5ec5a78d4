/*
 * Applies the results of contacts to health and score, and shows them on the screen. Damage to the
 * hero passes through hurtHero, whether from a shot, a bomb or a collision, so the armour counts
 * in each case. Targets only lose health here; takeBeaten collects the beaten ones later.
 */
#include "combat/damage.hpp"

#include <algorithm>
#include <utility>

#include "animation/effects.hpp"
#include "game/rules.hpp"

namespace tumbra {

void gainScore(Game& game, Point at, double gain) {
  game.hero.score += gain;
  displayPoints(game, at, gain);
}

/// Only the health that a shot really took counts as XP, so overkill earns nothing.
void hit(Game& game, Shot& shot, Target& target) {
  if (target.isDead) return;
  // Health may be below zero from an earlier shot. With 3 health and two shots of 10, the first
  // earns 3 and leaves -7, and the second earns 0, not -7.
  target.health = std::max(target.health, 0.0);
  gainScore(game, target.position(), std::min(shot.power, target.health));
  target.health -= shot.power;
  shot.remove();
}

void hurtHero(Game& game, Point at, double power) {
  // A power of 20 with an armour factor of 0.5 takes 10, shown as -10.
  const double damage = power * game.tuning.armorFactor;
  game.hero.dudeHealth -= damage;
  displayPoints(game, at, -damage);
}

void shootHero(Game& game, Shot& shot, Point showAt) {
  if (shot.isHerosOwn) return;
  hurtHero(game, showAt, shot.power);
  shot.remove();
}

void bombHero(Game& game, Shot& bomb, Point showAt) {
  game.sounds.play(game.sounds.explosion);
  // Must come before shootHero, which may remove the bomb whose position is used here.
  playEffect(game, game.engine.screen(), createSpriteSet(game, bombExplosion), bomb.position());
  shootHero(game, bomb, showAt);
}

void ram(Game& game, const Object& hero, Target& target) {
  // Reads the health and sets it to zero in one step. A target already below zero costs nothing
  // instead of healing the hero.
  hurtHero(game, hero.position(), std::max(std::exchange(target.health, 0), 0.0));
}

void healHero(Game& game) {
  HeroState& hero = game.hero;
  // A quarter of the maximum, without passing it: 90 of 100 becomes 100.
  hero.dudeHealth = std::min(hero.dudeHealth + hero.maxHealth / 4, hero.maxHealth);
  game.sounds.play(game.sounds.health);
}

void strikeAllEnemies(Game& game) {
  game.sounds.play(game.sounds.deathVoltage);
  replay(game.preloaded.voltageSprite);
  killAllEnemies(game);
}

void flyCoin(Game& game, Object& group, const Look& coin, Point from, Point to, double alpha) {
  game.stage.transition(
      game.stage.add(group, coin, {.at = from, .scale = spriteScale}),
      {.time = 1000ms, .x = to.x, .y = to.y, .alpha = alpha, .onComplete = removeObject});
}

}  // namespace tumbra
