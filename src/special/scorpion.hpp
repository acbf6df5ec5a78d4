#pragma once

#include <memory>

#include "special/fighter.hpp"
#include "special/flyers.hpp"

namespace tumbra {

/// The end of mission 1: the scorpion hops between five flying carpets, and must be shot down.
struct ScorpionBoss : Stage {
  static constexpr double initHealth = 500;

  explicit ScorpionBoss(Game& playedIn);

  void addListeners(Scope& listeners) override;

  Game& game;
  Handle<> background;
  JetpackHero hero;
  Flyers flyers;
  ShotKind shot;
  SpriteSet bigBullet;
  SpriteSet darkSmoke;
  SpriteSet whiteSmoke;

  Handle<Actor> stinger;  ///< The weak spot.
  std::array<Handle<>, 5> carpets;
  Handle<> clawTop;
  Handle<Target> scorpionBody;  ///< Its health is the scorpion's.
  Handle<> clawBot;
  Handle<> scorpionRemainingHealthBar;

  bool shouldFly = false;  ///< The fly button is held.
  double tailRVal = 0;     ///< The angle that the stinger last swung to.
};

/// Sets the stage up.
std::unique_ptr<Stage> createScorpionBoss(Game& game);

}  // namespace tumbra
