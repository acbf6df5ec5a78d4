#pragma once

#include "combat/shots.hpp"

namespace tumbra {

/// A bat, a fly or a hybrid fly.
struct FlyerKind {
  SpriteSet flying;
  ShotKind spit;
  Image dead;
};

struct Flyer : Enemy {
  const FlyerKind* kind = nullptr;
};

/// The creatures of the scorpion, jet-pack and flyer-pod stages, which hover and spit at the hero.
class Flyers {
 public:
  struct Build {
    double health;
    double remainsDensity;
    double remainsBounce;
  };
  static constexpr Build frail{.health = 1, .remainsDensity = 0.01, .remainsBounce = 0};
  static constexpr Build hardy{.health = 2, .remainsDensity = 0.1, .remainsBounce = 0.1};

  /// Their remains fall in `remainsLayer`.
  Flyers(Game& game, const Object& hero, Build build, Object& remainsLayer);

  /// One of any kind.
  Handle<Flyer> release(Point at) const;  // NOLINT(modernize-use-nodiscard)

  /// One somewhere on the right, whenever the shrinking gap has passed.
  void swarm() const;

  /// Each spits at the hero about once a second, and as soon as it appears.
  void attack() const;

  /// Lets them wander, and drops the remains of the beaten ones.
  void update() const;

 private:
  Game& _game;
  const Object& _hero;
  Build _build;
  Handle<> _remainsLayer;
  std::array<FlyerKind, 3> _kinds;
};

/// Where a shot at the hero meets the left edge, give or take the hero's height.
double scatteredHeight(Game& game, const Object& hero, double exactHeight);

}  // namespace tumbra
