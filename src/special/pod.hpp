#pragma once

#include <memory>

#include "special/fighter.hpp"
#include "special/props.hpp"

namespace tumbra {

/// A space ship, which hops about or dodges the aim until it has drawn level with the pod.
struct Ship : Enemy {
  Ticket hopping;
};

/// The moon-pod and space-pod stages: two minutes at the right edge, against space ships.
struct PodBoss : Stage {
  static constexpr double steeringEdge = screenWidth * 3 / 4;  ///< Left of it a finger aims.
  static constexpr Point muzzle{0, -45};                       ///< From the pod's centre.

  PodBoss(Game& playedIn, bool isOverTheMoon);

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

/// Sets the moon-pod stage up, over its own scrolling ground.
std::unique_ptr<Stage> createMoonPodBoss(Game& game);

/// Sets the space-pod stage up, whose ground is the ship's interior of its background.
std::unique_ptr<Stage> createSpacePodBoss(Game& game);

}  // namespace tumbra
