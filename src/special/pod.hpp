#pragma once

#include "special/fighter.hpp"
#include "special/props.hpp"

namespace tumbra {

/// The moon-pod and space-pod stages: two minutes at the right edge, against space ships.
struct PodBoss : Stage {
  static constexpr double steeringEdge = screenWidth * 3 / 4;  ///< Left of it a finger aims.
  static constexpr Point muzzle{0, -45};                       ///< From the pod's centre.

  explicit PodBoss(Game& playedIn);

  void addListeners(Scope& listeners) override;

  Game& game;
  Background background;
  Fighter hero;
  ShotKind shot;
  std::array<SpriteSet, 3> ships;
  std::vector<Image> laserBeams;
  SpriteSet explosion;
  Drops drops;
};

}  // namespace tumbra
