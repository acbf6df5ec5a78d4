#pragma once

#include <memory>

#include "game/actors.hpp"
#include "special/taps.hpp"
#include "world/background.hpp"

namespace tumbra {

/// A big one is of the type `enemy`, a small one a `smallEnemy`.
struct Alien : Target {
  int direction = 1;  ///< +1 walks to the right, -1 to the left.
};

/// Stage 5-4: for two minutes, the aliens must be kept from pushing the bomb's trigger down.
struct AlienBombBoss : Stage {
  explicit AlienBombBoss(Game& playedIn);

  void addListeners(Scope& listeners) override;

  Game& game;
  Background background;
  TapEffects effects;
  std::array<SpriteSet, 2> aliens;
  Handle<> trigger;
  Handle<Actor> bomb;
  double explode = 0;  ///< How far the trigger is pushed: 1 for each big alien, 0.5 for a small.
  Millis lastHit{};    ///< When that last changed.
};

/// Sets the stage up.
std::unique_ptr<Stage> createAlienBombBoss(Game& game);

}  // namespace tumbra
