/*
 * Releases flying enemies, lets them spit at the hero and replaces beaten ones with falling
 * remains. `swarm` and `attack` do nothing until their clocks allow a turn, while `update` moves
 * the flyers and clears the beaten ones, so a stage calls all three regularly. A flyer points to
 * its kind, which supplies both its spit and the picture of its remains.
 */
#include "special/flyers.hpp"

#include "animation/sprite_set.hpp"
#include "combat/aiming.hpp"
#include "game/rules.hpp"
#include "special/contacts.hpp"
#include "special/props.hpp"
#include "special/timing.hpp"
#include "world/scroller.hpp"

namespace tumbra {
namespace {

// The density below makes up for the smaller square: 0.01 * 900 / 196 is about 0.046.
constexpr double flyerSide = 14;

/// As heavy as a running stage's flyer of 30 by 30, since the same forces hold and drive it.
constexpr double flyerDensity = 0.01 * (30 * 30) / (flyerSide * flyerSide);

// Tied to `bulletSpeed`, which `attack` also passes to `spit`, so a change there alters how often
// flyers spit as well.
constexpr Millis spitGap{bulletSpeed + 200};

// The spit gets the shared contact rules as its handler; without them it would pass through the
// hero without harm.
FlyerKind createKind(Game& game, Name table, std::string_view sequence, Name spit, Name dead) {
  return {.flying = createSpriteSet(game, {table, sequence, 2, 100ms}),
          .spit = {.look = game.stage.image(spit),
                   .scale = globScale * 0.3,
                   .power = 2,
                   .onCollision = contactRules(game)},
          .dead = game.stage.image(dead)};
}

}  // namespace

Flyers::Flyers(Game& game, const Object& hero, Build build, Object& remainsLayer)
    : _game(game),
      _hero(hero),
      _build(build),
      _remainsLayer(remainsLayer),
      _kinds{createKind(game, "bat", "flying1", "batspit.png", "batdead.png"),
             createKind(game, "fly", "flying2", "flyspit.png", "flydead.png"),
             createKind(game, "hypridFly", "flying3", "hybridspit.png", "hybridFlyDead.png")} {}

Handle<Flyer> Flyers::release(Point at) const {
  const FlyerKind& kind = _game.engine.random.pick(_kinds);
  const auto flyer = _game.stage.add<Flyer>(_game.layers.airEnemyGroup, kind.flying,
                                            {.at = at, .scale = propScale});
  // Points into `_kinds`, so this object must stay alive and in place for as long as its flyers
  // do.
  flyer->kind = &kind;
  flyer->type = Type::enemy;
  flyer->speed = airEnemySpeed;
  flyer->health = _build.health;
  // The clock for movement starts at the release, so the time before it does not count as time
  // flown.
  flyer->timeLastMove = _game.now();
  _game.engine.physics.addBody(flyer, {.shapes = {box(flyerSide, flyerSide)},
                                       .density = flyerDensity,
                                       .friction = 0,
                                       .bounce = 0,
                                       .filter = airEnemyFilter,
                                       .isFixedRotation = true});
  return flyer;
}

void Flyers::swarm() const {
  if (!takeShrinkingTurn(_game, _game.special.bossTimeLastShoot)) return;
  // New flyers appear in the right part of the screen, at any height from 20 to 280.
  const double x = _game.engine.random(360, 485);
  const double y = _game.engine.random(20, 280);
  release({x, y});
}

void Flyers::attack() const {
  for (const Handle<Flyer>& flyer : _game.layers.airEnemyGroup->each<Flyer>()) {
    // The clock belongs to the flyer, so one that is not yet due does not hold up the others.
    if (!takeTurn(_game, flyer->timeLastShoot, spitGap)) continue;
    const Point from = flyer->position();
    // Aimed by way of the hero's present position, then scattered, so the spits do not all follow
    // the exact line.
    const double y = scatteredHeight(_game, _hero, heightAt(from, _hero.position(), 0));
    spit(_game, _game.layers.actorGroup, flyer->kind->spit, from, y, bulletSpeed);
  }
}

void Flyers::update() const {
  driftFlyers(_game, _hero.x);
  // A beaten flyer's position and kind are still read below, to put the right remains in its
  // place.
  for (const Handle<Flyer>& flyer : takeBeaten<Flyer>(_game.layers.airEnemyGroup)) {
    const auto remains = _game.stage.add<Actor>(_remainsLayer, flyer->kind->dead,
                                                {.at = flyer->position(), .scale = propScale});
    remains->type = Type::deadEnemy;
    // These rules make the remains slide away when they meet the ground and spin when they meet a
    // rock.
    remains->onCollision = contactRules(_game);
    _game.engine.physics.addBody(remains, {.shapes = {box(10, 10)},
                                           .density = _build.remainsDensity,
                                           .friction = 0.6,
                                           .bounce = _build.remainsBounce,
                                           .filter = deadFilter});
    // Sets the remains tumbling as they fall.
    remains->body.applyTorque(3);

    // Remains that miss the floor, beyond its left end or from inside it, would fall for ever.
    _game.stage.after(5s, [remains] { remains->remove(); });
  }
}

double scatteredHeight(Game& game, const Object& hero, double exactHeight) {
  // The cast drops the fraction: a hero 50.7 high gives a reach of 50, so an exact height of 120
  // ends up between 70 and 170.
  const auto reach = static_cast<int>(hero.height());
  return exactHeight + game.engine.random(-reach, reach);
}

}  // namespace tumbra
