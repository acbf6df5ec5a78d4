#pragma once

#include <memory>

#include "special/barrage.hpp"

namespace tumbra {

/// Stage 5-2: two minutes in a pod, among flyers and flying fish.
struct FlyerPodBoss : Stage {
  explicit FlyerPodBoss(Game& playedIn);

  void addListeners(Scope& listeners) override;

  Game& game;
  Background background;
  Fighter hero;
  Barrage barrage;
};

/// Sets the stage up.
std::unique_ptr<Stage> createFlyerPodBoss(Game& game);

}  // namespace tumbra
