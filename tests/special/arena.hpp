#pragma once

#include <gtest/gtest.h>

#include "game/actors.hpp"
#include "special/timing.hpp"
#include "support/phone.hpp"

namespace tumbra {

/// A special stage, with a new hero, in which nothing is released until a test lets it.
template <class Boss>
class Arena : public Phone {
 public:
  explicit Arena(StageId id) : Phone(id), boss(stage<Boss>()) {
    SpecialState& special = game().special;
    special.bossTimeLastShoot = special.bossTimeLastShoot2 = special.bossTimeLastRock =
        special.bossTimeLastFire = special.bossTimeLastCollect = special.bossTimeLastCard =
            special.timeLastStingerSwing = special.timeLastScorpionJump = never;
  }

  /// Lets the next tick release one of the kind that `stamp` times.
  void release(Millis SpecialState::*stamp) {
    game().special.*stamp = -never;
    tick();
    game().special.*stamp = never;
  }

  void skipTo(Millis stageTime) { game().clocks.timeStageStart = game().now() - stageTime; }

  /// The newest object of that type in the stage's layers; it tests false if there is none.
  [[nodiscard]] Handle<Actor> find(Type type) {
    const Layers& layers = game().layers;
    Handle<Actor> found;
    for (const Handle<>& group : {layers.backGroup, layers.actorGroup, layers.enemyGroup,
                                  layers.frontGroup, layers.airEnemyGroup}) {
      for (const Handle<Actor>& actor : group->each<Actor>()) {
        if (actor->type == type) found = actor;
      }
    }
    return found;
  }

  /// Takes an object off its course, and holds it at `place` for a tick.
  void bring(Object& object, Point place) {
    game().stage.transition(object, {.x = place.x, .y = place.y});
    tick();
  }

  [[nodiscard]] double damage() { return game().hero.maxHealth - game().hero.dudeHealth; }

  Boss& boss;

 private:
  static constexpr Millis never = 24h;
};

}  // namespace tumbra
