#pragma once

#include <array>
#include <optional>

#include "combat/shots.hpp"
#include "game/actors.hpp"
#include "game/game.hpp"

namespace tumbra {

struct Dude : Actor {
  bool onGround = true;
  bool onPlatform = false;
  std::optional<double> yVelocity;  ///< As measured between two frames; never negative.
};

struct Platform : Actor {
  double thickness = 0;  ///< Of its body.
};

struct Obstacle : Target {
  double baseHealth = 0;
  std::optional<SpriteSet> deadSpriteSet;
};

struct BulletTemplate {
  ShotKind kind;
  int speed = bulletSpeed;
  bool spinning = false;
};

struct EnemyTemplate {
  std::optional<Look> look;  ///< None when no stage has named an animation for it yet.
  Image remains;
  Type type = Type::enemy;
  double speed = 0;
  double baseHealth = 0;
  double health = 0;
  int bulletIndex = 0;  ///< The row of `bullets` that it fires; 0 for none.
  Polygon shape{};
  bool hasSlimRemains = false;
  std::optional<Image> head;  ///< A robot's comes off.
};

/// An enemy of an ordinary stage.
struct StreamEnemy : Enemy {
  const EnemyTemplate* kind = nullptr;
};

struct CollectableTemplate {
  Look look;
  Item name = Item::coinB;
  int bulletIdx = 0;
};

struct PlatformTemplate {
  Image image;
  Polygon shape{};
};

/// The rows of a template table, numbered from 1 as the layout files number them.
template <class Row, std::size_t count>
struct Templates : std::array<Row, count> {
  [[nodiscard]] bool has(int code) const { return code >= 1 && code <= std::ssize(*this); }
  [[nodiscard]] const Row& row(int code) const { return this->at(code - 1); }
};

/// The hero and the fight of an ordinary stage.
struct Combat {
  Game& game;

  Handle<Dude> dude;
  Point dudeInit;  ///< The hero's home.
  double beforeJumpHeight = 0;
  Ticket returnToStart;
  Handle<> dudeRoll;
  Millis timeLastRoll{};
  Handle<> btnRoll;
  bool isJumpMode = true;  ///< The action button jumps; otherwise it rolls.

  Handle<> weapon;
  Handle<> weaponRide;
  Handle<> rightArm;
  int bulletIdx = 1;  ///< The row of `bullets` that the hero fires.

  bool isDudeRiding = false;
  Handle<> dudeRiding;
  Ticket dismount;

  Ticket magnetTimer;
  Ticket nullifierTimer;
  [[nodiscard]] bool isMagnetActive() const { return magnetTimer.isPending(); }
  [[nodiscard]] bool isNullifierActive() const { return nullifierTimer.isPending(); }

  Templates<BulletTemplate, 9> bullets;
  Templates<EnemyTemplate, 10> enemy;
  Templates<PlatformTemplate, 2> platforms;
  Templates<CollectableTemplate, 9> collectables;
  Templates<CollectableTemplate, 2> powerUps;
};

}  // namespace tumbra
