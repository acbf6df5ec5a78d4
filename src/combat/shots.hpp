#pragma once

#include <functional>

#include "game/actors.hpp"
#include "game/game.hpp"

namespace tumbra {

using CollisionHandler = std::function<void(Object& self, const Collision&)>;

/// What a shot is made from.
struct ShotKind {
  Look look;
  double scale = 1;
  double power = 0;
  Polygon shape = box(10, 10);
  bool isHerosOwn = false;  ///< It meets enemies and obstacles; any other meets only the hero.
  CollisionHandler onCollision;
};

/// A shot that flies straight to `to` in `time`, and is removed there.
Handle<Shot> fire(Game& game, Object& group, const ShotKind& kind, Point from, Point to,
                  Millis time);

Millis flightTime(Point from, Point to, double unitsPerSecond);

/// An enemy's shot at the left edge, at the height `y` or at least on the screen, at the pace of
/// the bullet speed `speed`. Its picture spins, or is turned along its way.
void spit(Game& game, Object& group, const ShotKind& kind, Point from, double y, int speed,
          bool isSpinning = false);

constexpr double bombPower = 5;

/// How something is thrown across the screen in 1.5 s: up, spinning, and down again.
struct Arc {
  double toX = 0;
  double side = 20;  ///< Of its square body.
  double force = 150;
  double spin = 5;
  bool isSensor = false;  ///< It passes through enemies, and does not bounce off them.
};

/// Gives `object` its body and throws it. It is removed when it has crossed.
void throwAcross(Game& game, Object& object, const Arc& arc);

}  // namespace tumbra
