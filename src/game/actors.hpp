#pragma once

#include "engine/object.hpp"

namespace tumbra {

/// What the contact and touch rules go by.
enum class Type {
  none,
  player,
  enemy,
  airEnemy,
  obstacle,
  ground,
  platform,
  collectable,
  powerup,
  bullet,
  bulletBomb,
  // Of the special stages only:
  bigBullet,
  deadEnemy,
  tail,
  scorpion,
  rock,
  cardEnemy,
  cardFriend,
  trigger,
  smallEnemy,
};

/// Anything in a stage that scrolls with the world or takes part in its rules.
struct Actor : Object {
  Type type = Type::none;
  double speed = 0;     ///< Content units a millisecond.
  bool isDead = false;  ///< Its death has been dealt with; it is about to be removed.
};

/// What can be shot. It dies on the frame after its health is used up.
struct Target : Actor {
  double health = 0;
};

struct Enemy : Target {
  Millis timeLastShoot{};
  Millis timeLastMove{};
};

/// A bullet or a bomb.
struct Shot : Actor {
  double power = 0;
  bool isHerosOwn = false;
};

/// What picking a collectable or a power-up up does.
enum class Item {
  coinB,
  health,
  bullet,
  death1,
  camelRide,
  finishStage,
  teleport,
  magnet,
  stopEnemyShooting,
};

struct Collectable : Actor {
  Item name = Item::coinB;
  int bulletIdx = 0;  ///< Of a weapon: the row of `bullets` that it fires.
};

/// The members of `group` whose health is used up and that were not dead yet. Now they are.
template <std::derived_from<Target> T>
std::vector<Handle<T>> takeBeaten(const Object& group) {
  std::vector<Handle<T>> beaten = group.each<T>();
  std::erase_if(beaten, [](const Handle<T>& t) { return t->health > 0 || t->isDead; });
  for (const Handle<T>& target : beaten) target->isDead = true;
  return beaten;
}

inline Type typeOf(Object& object) {
  const auto* actor = object.as<Actor>();
  return actor != nullptr ? actor->type : Type::none;
}

}  // namespace tumbra
