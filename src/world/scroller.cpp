#include "world/scroller.hpp"

#include <algorithm>
#include <utility>

#include "combat/hero.hpp"
#include "game/rules.hpp"

namespace tumbra {
namespace {

/// Presses a jump down that has risen too far, but for one frame in every ten seconds.
void limitJump(World& world) {
  const Combat& combat = world.combat;
  if (combat.beforeJumpHeight - combat.dude->y <= 100) return;
  if (world.game.now() - world.timeLastHighJump >= 10s) {
    world.timeLastHighJump = world.game.now();
  } else {
    combat.dude->body.applyLinearImpulse({0, 5});
  }
}

/// Too slow to see counts as still. At the top of a jump that holds for one frame: the double jump.
void measureHeroSpeed(World& world, double milliseconds) {
  Dude& dude = world.combat.dude;
  const double speed = std::abs(dude.y - std::exchange(world.dudeYPrevious, dude.y)) / milliseconds;
  dude.yVelocity = speed < 0.005 ? 0 : speed;
}

void keepHeroInBounds(Combat& combat) {
  Dude& dude = combat.dude;
  if (dude.x < combat.dudeInit.x - 40) dude.jumpTo({combat.dudeInit.x, 0});
  dude.y = std::max(dude.y, -30.0);
  if (dude.y > 230) startRoll(combat);  // Sunk into the ground, as after a hard landing.
}

/// Moves a group's members left. One goes when its centre is `widths` of it beyond the edge.
void scrollGroup(const Object& group, double milliseconds, double widths) {
  for (const Handle<Actor>& actor : group.each<Actor>()) {
    actor->x -= actor->speed * milliseconds;
    if (actor->x < -widths * actor->width()) actor->remove();
  }
}

/// Enemies and obstacles go on the frame after their death was dealt with, and leave remains.
void removeDead(const Object& group) {
  for (const Handle<Actor>& actor : group.each<Actor>()) {
    if (actor->isDead) actor->remove();
  }
}

}  // namespace

void scrollWorld(World& world) {
  Game& game = world.game;
  limitJump(world);
  const Millis step = takeFrameStep(game);
  const auto milliseconds = static_cast<double>(step.count());
  measureHeroSpeed(world, milliseconds);

  scrollBackground(world.background, step, runningPace);
  for (const PassingImage& image : world.closeBG) image.scroll(milliseconds);
  keepHeroInBounds(world.combat);
  driftFlyers(game, world.combat.dude->x);

  const Layers& layers = game.layers;
  scrollGroup(layers.fgGroup, milliseconds, 0);
  scrollGroup(layers.noPhyFGGroup, milliseconds, 1);
  scrollGroup(layers.zeroGroundGroup, milliseconds, 1);
  scrollGroup(layers.enemyGroup, milliseconds, 0);
  scrollGroup(layers.collectableGroup, milliseconds, 0);
  scrollGroup(layers.platformGroup, milliseconds, 0.5);
  scrollGroup(layers.deadGroup, milliseconds, 0);
  removeDead(layers.fgGroup);
  removeDead(layers.enemyGroup);
  placeWeapon(world.combat);
}

void driftFlyers(Game& game, double heroX) {
  constexpr Point lift{0, -0.1503};  // Just holds a body of 30 by 30 against gravity.
  Random& random = game.engine.random;
  for (const Handle<Enemy>& flyer : game.layers.airEnemyGroup->each<Enemy>()) {
    flyer->body.applyForce(lift);
    flyer->body.setLinearVelocity({flyer->speed * random(-300, 300), 0});
    if (takeTurn(game, flyer->timeLastMove, hopTime, 0ms)) {
      hop(game, flyer, {flyer->speed * random(-300, 250), flyer->speed * random(-150, 150)});
    }
    if (flyer->x < heroX + 70 || flyer->x > screenWidth) {
      flyer->timeLastMove = game.now();
      flyer->body.applyForce({-10, 0});
    }
    keepOnScreen(flyer);
    if (flyer->x < 0 || flyer->isDead) flyer->remove();
  }
}

Ticket hop(Game& game, Object& flyer, Point by) {
  const double y = std::clamp(flyer.y + by.y, 0.0, groundTop);
  return game.stage.transition(flyer, {.time = hopTime, .x = flyer.x + by.x, .y = y});
}

void keepOnScreen(Object& flyer) {
  if (flyer.y < 0) flyer.body.applyForce({0, 5});
  if (flyer.y > screenHeight) flyer.body.applyForce({0, -5});
}

}  // namespace tumbra
