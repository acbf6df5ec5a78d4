/*
 * Decides what a contact does from the types of the two objects, and hands the damage to the
 * combat code. Objects get these rules as their collision handler through `contactRules`, which
 * binds the game by reference.
 */
#include "special/contacts.hpp"

#include "combat/damage.hpp"

namespace tumbra {
namespace {

// A drop with any name other than `health` strikes all enemies.
void pickUp(Game& game, Collectable& drop) {
  (drop.name == Item::health ? healHero : strikeAllEnemies)(game);
  drop.remove();
}

}  // namespace

void onCollisionSecondBoss(Game& game, Object& self, const Collision& collision) {
  Object& other = collision.other;
  // The pair is ordered, with the handler's owner first: a bullet's handler acts on an enemy, but
  // an enemy's handler meeting a bullet matches nothing.
  const auto meets = [types = std::pair(typeOf(self), typeOf(other))](Type first, Type second) {
    return types == std::pair(first, second);
  };

  if (meets(Type::bullet, Type::enemy)) {
    hit(game, *self.as<Shot>(), *other.as<Target>());
  } else if (meets(Type::bullet, Type::player)) {
    shootHero(game, *self.as<Shot>(), self.position());
  } else if (meets(Type::bulletBomb, Type::player)) {
    bombHero(game, *self.as<Shot>(), self.position());
  } else if (meets(Type::player, Type::bigBullet)) {
    shootHero(game, *other.as<Shot>(), self.position());
  } else if (meets(Type::player, Type::enemy)) {
    ram(game, self, *other.as<Target>());
  } else if (meets(Type::player, Type::rock)) {
    ram(game, self, *other.as<Target>());
    // Removed after `ram`, which still needs the rock.
    other.remove();
  } else if (meets(Type::player, Type::collectable)) {
    pickUp(game, *other.as<Collectable>());
  } else if (meets(Type::deadEnemy, Type::ground)) {
    slideAway(game, self, -1);
  } else if (meets(Type::deadEnemy, Type::rock)) {
    self.body.applyTorque(0.6);
  }
}

CollisionHandler contactRules(Game& game) {
  return std::bind_front(onCollisionSecondBoss, std::ref(game));
}

void slideAway(Game& game, Object& object, double direction) {
  // At x = 200, direction -1 fades the object out on its way to 150.
  game.stage.transition(
      object,
      {.time = 50ms, .x = object.x + 50 * direction, .alpha = 0, .onComplete = removeObject});
}

}  // namespace tumbra
