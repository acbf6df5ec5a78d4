/*
 * Launches bullets and thrown objects whose motion across the screen is driven by transitions,
 * while their physics bodies report what they meet. An enemy's shot goes through the same launch
 * as any other, with its target and time worked out first. Whatever reaches the end of its
 * transition is removed there.
 */
#include "combat/shots.hpp"

#include <algorithm>

#include "combat/aiming.hpp"

namespace tumbra {

Handle<Shot> fire(Game& game, Object& group, const ShotKind& kind, Point from, Point to,
                  Millis time) {
  const auto shot = game.stage.add<Shot>(group, kind.look, {.at = from, .scale = kind.scale});
  shot->type = Type::bullet;
  shot->power = kind.power;
  shot->isHerosOwn = kind.isHerosOwn;
  shot->onCollision = kind.onCollision;
  game.engine.physics.addBody(shot, {.shapes = {kind.shape},
                                     .filter = kind.isHerosOwn ? bulletFilter : enemyBulletFilter,
                                     .isBullet = true});
  game.stage.transition(shot, {.time = time, .x = to.x, .y = to.y, .onComplete = removeObject});
  return shot;
}

// Rounded to whole milliseconds: 300 units at 200 a second take 1500 ms.
Millis flightTime(Point from, Point to, double unitsPerSecond) {
  return Millis(std::llround(1000 * distance(from, to) / unitsPerSecond));
}

void spit(Game& game, Object& group, const ShotKind& kind, Point from, double y, int speed,
          bool isSpinning) {
  constexpr double drawnAngle = 50;  // The pictures point left once they are turned by this.
  const Point to{0, std::max(y, 0.0)};
  // The speed must be above 200, or the time would be negative or unbounded. At 500, a way of 300
  // units takes one second.
  const Millis time = flightTime(from, to, speed - 200);
  const Handle<Shot> shot = fire(game, group, kind, from, to, time);
  if (isSpinning) {
    game.stage.transition(shot, {.time = time, .rotation = 10 * 360});
  } else {
    shot->rotation = slopeAngle(from, to) + drawnAngle;
  }
}

void throwAcross(Game& game, Object& object, const Arc& arc) {
  game.engine.physics.addBody(object, {.shapes = {box(arc.side, arc.side)},
                                       .density = 1,
                                       .bounce = 0.1,
                                       .filter = bulletFilter,
                                       .isSensor = arc.isSensor});
  // Only x is driven by the transition below; the height is left to this upward force and to
  // gravity, which together make the arc.
  object.body.applyForce({0, -arc.force});
  object.body.applyAngularImpulse(arc.spin);
  game.stage.transition(object, {.time = 1500ms, .x = arc.toX, .onComplete = removeObject});
}

}  // namespace tumbra
