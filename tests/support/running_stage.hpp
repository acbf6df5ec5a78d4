#pragma once

#include "support/phone.hpp"
#include "world/world.hpp"

namespace tumbra {

/// An ordinary stage with nothing in it but the hero, who has come to rest and fires only when the
/// player aims. A test releases into it what it needs.
class RunningStage : public Phone {
 public:
  explicit RunningStage(StageId stageId = {1, 4}, const Launch& launch = {})
      : Phone(stageId, launch), world(stage<World>()), combat(world.combat) {
    world.layout = {};
    world.powerupDropTimes.fill(1h);
    wait(2s);
    holdFire();
  }

  void holdFire() { game().aim.timeLastShot = game().now() + 1h; }

  /// Has a stream release the object `code` at `at` on the next frame, and runs that frame.
  void release(Stream Layout::*stream, int code, Point at) {
    auto& entries = (world.layout.*stream).entries;
    entries.push_back({static_cast<int>(entries.size()) + 1, code, 0, at});
    tick();
  }

  Handle<StreamEnemy> releaseEnemy(int code, Point at) {
    release(&Layout::enemies, code, at);
    const Layers& layers = game().layers;
    const bool flies = combat.enemy.row(code).type == Type::airEnemy;
    return (flies ? layers.airEnemyGroup : layers.enemyGroup)->each<StreamEnemy>().back();
  }

  /// Puts the collectable `code` into the hero's hands.
  void give(int code) {
    release(&Layout::collectables, code, combat.dude->position());
    tick();
  }

  [[nodiscard]] std::vector<Handle<Shot>> shots() { return engine().screen().each<Shot>(); }
  [[nodiscard]] double healthLost() { return game().hero.maxHealth - game().hero.dudeHealth; }

  World& world;
  Combat& combat;
};

}  // namespace tumbra
