/*
 * Decides what a contact means on an ordinary stage and passes it on to the damage, pick-up or
 * jump code. One handler serves several kinds of object: onCollision first asks whether its own
 * object is a shot, and otherwise treats it as the hero. The hero's contacts with ground and
 * platforms also keep the flags in Dude up to date.
 */
#include "combat/collision.hpp"

#include "combat/collectables.hpp"
#include "combat/damage.hpp"
#include "combat/hero.hpp"

namespace tumbra {
namespace {

void touchGround(Combat& combat, const Collision& collision) {
  combat.dude->onGround = collision.phase == Phase::began;
  if (collision.phase == Phase::began) showActionButtons(combat);
}

/// A hero who runs into a platform's side at about the waist hops onto it. A rider is swept off.
void touchPlatform(Combat& combat, const Platform& platform, const Collision& collision) {
  combat.dude->onPlatform = collision.phase == Phase::began;
  if (collision.phase != Phase::began) return;
  const double y = collision.point.y;
  // Heights above the middle are negative. For a platform 60 high with a body 20 thick, the waist
  // runs from just below -10 down to 10, both measured from the middle.
  const bool isAtWaist = y > -platform.height() / 6 && y <= platform.thickness / 2;
  if (combat.isDudeRiding || isAtWaist) jumpDude(combat);
}

void onCollision(Combat& combat, Object& self, const Collision& collision) {
  Game& game = combat.game;
  Object& other = collision.other;
  // Obstacles are targets as well, so one test covers them and the enemies.
  auto* target = other.as<Target>();

  if (auto* shot = self.as<Shot>()) {
    const bool isBomb = shot->type == Type::bulletBomb;
    if (typeOf(other) == Type::player) {
      (isBomb ? bombHero : shootHero)(game, *shot, other.position());
    } else if (target != nullptr && !isBomb) {
      hit(game, *shot, *target);
    }
  } else if (target != nullptr) {
    // The phase is not asked here. A repeated contact costs the hero nothing, because ram leaves
    // the target's health at zero.
    ram(game, self, *target);
  } else if (auto* item = other.as<Collectable>()) {
    pickUp(combat, *item);
  } else if (const auto* platform = other.as<Platform>()) {
    touchPlatform(combat, *platform, collision);
  } else if (typeOf(other) == Type::ground) {
    touchGround(combat, collision);
  }
}

}  // namespace

CollisionHandler collisionHandler(Combat& combat) {
  // Bound by reference, so the handler sees the live fight, and combat must outlive it.
  return std::bind_front(onCollision, std::ref(combat));
}

}  // namespace tumbra
