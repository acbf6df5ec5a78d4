/*
 * Runs one step of an ordinary stage's fight. updateCombat lets the hero fire, then the enemies,
 * and only then takes out what is beaten and lets it die, leaving remains and coins. takeTurn
 * limits the rate of fire by the time stored for each shooter, so the step can be called far more
 * often than shots are due. The bullet speeds serve as milliseconds here.
 */
#include "combat/fight.hpp"

#include "animation/effects.hpp"
#include "combat/aiming.hpp"
#include "combat/collectables.hpp"
#include "game/rules.hpp"

namespace tumbra {
namespace {

constexpr Millis automaticGap{bulletSpeed + 1500};
constexpr Millis ridingGap{lightBulletSpeed};
constexpr Millis heroShotTime = 1000ms;

/// The height that shot `number` of a rider's unaimed spray flies to.
double sprayHeight(const Combat& combat, int number) {
  // From y = 200 on the ridden weapon, shots 1 to 5 go to 175, 155, 215, 115 and 255.
  return combat.weaponRide->y - 25 + (number % 2 == 1 ? 1 : -1) * (number - 1) * 20;
}

void fireHerosShots(Combat& combat) {
  Game& game = combat.game;
  const Aim& aim = game.aim;
  const bool isRiding = combat.isDudeRiding;
  const Millis aimedGap = isRiding ? ridingGap : game.tuning.shootingSpeed;
  // Nothing below happens between shots, so the gun turns only when it fires.
  if (!takeTurn(game, game.aim.timeLastShot, aim.isAiming ? aimedGap : automaticGap)) return;

  const Handle<>& gun = isRiding ? combat.weaponRide : combat.weapon;
  turnToAim(game, gun);
  if (!isRiding) turnToAim(game, combat.rightArm);

  const bool isOnBike = isRiding && game.progress.current.level == 4;
  // The offset starts from the weapon used on foot, even when riding; only the turn below goes
  // about the gun in use.
  Point muzzle = combat.weapon->position() + (isOnBike ? Point{42, 40} : Point{32, 15});
  // Turns the muzzle about the gun by the aim's tilt, so that the shot leaves from the end of the
  // turned barrel.
  if (aim.isAiming) muzzle = gun->position() + turned(muzzle - gun->position(), aimTilt(aim));

  // On foot there is one shot, whose spread offset is 0. A rider's shots share the muzzle and
  // differ in their targets.
  for (int number = 1; number <= (isRiding ? aim.nSparyBull : 1); ++number) {
    const Point target =
        aim.isAiming
            ? aimedTarget(aim, combat.dude->position(), muzzle) + Point{0, spreadOffset(number)}
            : Point{screenWidth, isRiding ? sprayHeight(combat, number) : muzzle.y};
    const Handle<Shot> shot =
        fire(game, game.engine.screen(), combat.bullets.row(combat.bulletIdx).kind, muzzle, target,
             heroShotTime);
    // All shots of a spread get the same tilt, although their targets lie apart.
    if (aim.isAiming) shot->rotation = aimTilt(aim);
  }
}

/// Flyers aim through the hero; those on the ground shoot at about the hero's height.
void fireEnemysShot(Combat& combat, StreamEnemy& enemy) {
  Game& game = combat.game;
  // Must come before the row is looked up, since rows start at 1 and row 0 would throw.
  if (enemy.kind->bulletIndex == 0) return;
  const BulletTemplate& bullet = combat.bullets.row(enemy.kind->bulletIndex);
  // The bullet's speed is also the gap between shots.
  if (!takeTurn(game, enemy.timeLastShoot, Millis(bullet.speed))) return;

  const Point from = enemy.position();
  const Point hero = combat.dude->position();
  // A flyer's shot ends where its line through the hero meets the left edge. From (400, 50)
  // through (100, 200) the slope is -0.5, so the shot ends at a height of 250.
  const double y =
      enemy.type == Type::airEnemy ? heightAt(from, hero, 0) : hero.y + game.engine.random(-20, 20);
  spit(game, game.engine.screen(), bullet.kind, from, y, bullet.speed, bullet.spinning);
}

void tumbleAndFade(Game& game, Object& remains) {
  // Needs a body, which leaveRemains adds first.
  remains.body.applyTorque(3);
  game.stage.transition(remains, {.time = 400ms, .delay = 1000ms, .alpha = 0});
}

void leaveRemains(Game& game, const Image& image, Point at, BodyOptions body) {
  const auto remains = game.stage.add<Actor>(game.layers.deadGroup, image, {.at = at});
  remains->speed = worldSpeed;
  // Replaces any filter that the caller set, so all remains collide by the same rule.
  body.filter = deadFilter;
  game.engine.physics.addBody(remains, body);
  tumbleAndFade(game, remains);
}

void die(Combat& combat, const StreamEnemy& enemy) {
  Game& game = combat.game;
  const EnemyTemplate& kind = *enemy.kind;
  const Point at = enemy.position();
  if (kind.head) {
    leaveRemains(game, *kind.head, at,
                 {.shapes = {box(10, 10)}, .density = 1, .friction = 0.6, .bounce = 0.1});
  }
  if (kind.hasSlimRemains) {
    // Corners 0 and 2 must be the top left and bottom right of the shape. Drawn in by 5, (-20,
    // -30) and (20, 30) become (-15, -25) and (15, 25).
    const Point topLeft = kind.shape[0] + Point{5, 5};
    const Point bottomRight = kind.shape[2] - Point{5, 5};
    leaveRemains(game, kind.remains, at,
                 {.shapes = {box(topLeft.x, topLeft.y, bottomRight.x, bottomRight.y)},
                  .density = 0.05,
                  .friction = 0.5,
                  .bounce = 0});
  } else {
    leaveRemains(game, kind.remains, at, {.shapes = {kind.shape}, .friction = 0.6, .bounce = 0});
  }
  // Coins follow the base health of the enemy's kind, not what this enemy had left: 6 gives 3
  // coins.
  dropCoins(combat, kind.baseHealth, at);
}

void die(Combat& combat, const Obstacle& obstacle) {
  Game& game = combat.game;
  game.sounds.play(game.sounds.explosion);
  if (obstacle.deadSpriteSet) {
    // The burst moves at the world's speed, so it stays where the obstacle stood in the scenery.
    playEffect<Actor>(game, game.layers.deadGroup, *obstacle.deadSpriteSet, obstacle.position())
        ->speed = worldSpeed;
  }
  dropCoins(combat, obstacle.baseHealth, obstacle.position());
}

}  // namespace

void updateCombat(Combat& combat) {
  const Layers& layers = combat.game.layers;
  fireHerosShots(combat);
  // While the nullifier runs, enemies take no turns, but beaten ones are still collected below.
  if (!combat.isNullifierActive()) {
    for (const Handle<>& group : {layers.airEnemyGroup, layers.enemyGroup}) {
      for (const auto& enemy : group->each<StreamEnemy>()) fireEnemysShot(combat, enemy);
    }
  }
  // This follows the firing, so an enemy beaten since the last step may still get off a shot that
  // is due.
  for (const Handle<>& group : {layers.enemyGroup, layers.airEnemyGroup}) {
    for (const auto& enemy : takeBeaten<StreamEnemy>(group)) die(combat, *enemy);
  }
  for (const auto& obstacle : takeBeaten<Obstacle>(layers.fgGroup)) die(combat, *obstacle);
}

}  // namespace tumbra
