#pragma once

#include <memory>

#include "special/barrage.hpp"

namespace tumbra {

/// The end of mission 2: two minutes over the volcano, among flyers, rocks and fireballs.
struct JetpackBoss : Stage {
  explicit JetpackBoss(Game& playedIn);

  void addListeners(Scope& listeners) override;

  Game& game;
  ScrollingPair ground;
  JetpackHero hero;
  Barrage barrage;
  std::vector<Image> rocks;
};

/// Sets the stage up.
std::unique_ptr<Stage> createJetpackBoss(Game& game);

}  // namespace tumbra
