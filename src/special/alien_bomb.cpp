/*
 * Aliens walk in from both sides, drop from ledge to ledge and wear down a trigger above the bomb
 * unless they are tapped away in time. The frame handler runs the countdown, moves the trigger,
 * releases big aliens and walks the ones on screen. An alien that meets the bomb's body adds to
 * `explode` and slides off; the next frame turns that sum into the trigger's height or sets the
 * bomb off. A tap splits a big alien into two small ones through the same release function, and a
 * tap on a small one pays a coin.
 */
#include "special/alien_bomb.hpp"

#include <algorithm>

#include "animation/sprite_set.hpp"
#include "game/rules.hpp"
#include "special/contacts.hpp"
#include "special/props.hpp"
#include "special/timing.hpp"

namespace tumbra {
namespace {

constexpr double triggerTop = screenHeight - 80;
constexpr double triggerNotch = 5;  ///< How far a big alien pushes it down.
constexpr Millis reliefTime = 5s;   ///< Left alone for so long, it rises by a notch.

/// From the middle of the screen, as "platform.png" shows them.
constexpr std::array ledges{
    box(-300, -100, -70, -90), box(70, -100, 300, -90), box(-300, -5, -190, 5),
    box(-120, -5, 120, 5),     box(180, -5, 300, 5),    box(-300, 80, -70, 90),
    box(60, 80, 300, 100),
};

/// The aliens come in at the top, and from each of these times on also one floor further down.
/// There is a lull around each.
constexpr std::array<Millis, 2> floorOpenings{30s, 60s};
// With openings at 30 s and 60 s, nothing is released between 27 s and 33 s, nor between 57 s and
// 63 s.
constexpr Millis halfLull = 3s;
constexpr double floorHeight = 100;

struct AlienSize {
  Type type;
  double scale;
  Polygon shape;
  double density;
  double friction;
  double push;  ///< On the trigger, in notches.
};

constexpr AlienSize big{.type = Type::enemy,
                        .scale = globScale * 0.7,
                        .shape = box(-20, -40, 5, 20),
                        .density = 0.01,
                        .friction = 1,
                        .push = 1};
// The scales multiply, so a small alien is drawn at 0.49 of `globScale`. Two of them push 0.5 +
// 0.5 = 1 notch, as much as the big one they came from.
constexpr AlienSize small{.type = Type::smallEnemy,
                          .scale = big.scale * 0.7,
                          .shape = {{{-10, 10}, {-10, -10}, {2, -20}, {2, 10}}},
                          .density = 0.5,
                          .friction = 0.5,
                          .push = 0.5};

void face(Alien& alien, int direction) {
  alien.direction = direction;
  // Built from `yScale`, which is not mirrored here, so facing the same way twice does not flip
  // the picture back. Direction 1 gives a negative `xScale`, which mirrors it to the right.
  alien.xScale = -direction * alien.yScale;  // It is drawn facing left.
}

// Declared ahead because releasing an alien binds this handler, and the handler releases aliens in
// turn.
void onAlienBombTouch(AlienBombBoss& boss, Object& alien, Point finger);

void releaseAlien(AlienBombBoss& boss, const AlienSize& size, Point at, int direction) {
  Game& game = boss.game;
  const auto alien =
      game.stage.add<Alien>(game.layers.enemyGroup, game.engine.random.pick(boss.aliens),
                            {.at = at, .scale = size.scale});
  alien->type = size.type;
  alien->speed = worldSpeed;
  alien->health = 1;
  face(alien, direction);
  game.engine.physics.addBody(alien, {.shapes = {size.shape},
                                      .density = size.density,
                                      .friction = size.friction,
                                      .filter = groundEnemyFilter,
                                      .isFixedRotation = true});
  onTap(game, alien, std::bind_front(onAlienBombTouch, std::ref(boss)));
  // The handler keeps `size` by reference, so callers must pass one of the constants above and not
  // a temporary. Contacts with ledges, ground or other aliens fall through at the type check.
  alien->onCollision = [&boss, &size](Object& self, const Collision& collision) {
    if (typeOf(collision.other) != Type::trigger) return;
    boss.explode += size.push;
    // A fresh hit restarts the wait for relief, so a steady stream of aliens keeps the trigger
    // from rising.
    boss.lastHit = boss.game.now();
    slideAway(boss.game, self, self.as<Alien>()->direction);
  };
}

/// A big alien bursts into two small ones, and a small one pays.
void onAlienBombTouch(AlienBombBoss& boss, Object& alien, Point finger) {
  Game& game = boss.game;
  if (typeOf(alien) == big.type) {
    boss.effects.explode(alien.position());
    for (const double x : {alien.x, alien.x - 30}) {
      // Of the draws 0, 1 and 2, just the last sends the small alien to the right, so they lean to
      // the left.
      releaseAlien(boss, small, {x, alien.y}, game.engine.random(0, 2) == 2 ? 1 : -1);
    }
  } else {
    boss.effects.bleed(alien.position());
    payCoins(game, game.engine.screen(), 1, finger);
  }
  // Comes last, since both branches still read the alien's position.
  alien.remove();
}

// The trigger starts 50 above the bomb's centre and sinks 5 for each notch. At `explode` 10 the
// two are level and nothing happens yet; at 10.5 the trigger is drawn 2.5 lower, and the frame
// after that finds it below the bomb and sets it off.
void updateTrigger(AlienBombBoss& boss) {
  if (boss.trigger->y > boss.bomb->y) {
    setOffBomb(boss.game);
  } else {
    boss.trigger->y = triggerTop + triggerNotch * boss.explode;
  }
  if (boss.explode > 0 && takeTurnAfter(boss.game, boss.lastHit, reliefTime, 0ms)) {
    // Half notches from small aliens make the floor at zero necessary: 0.5 - 1 would lift the
    // trigger above its resting place.
    boss.explode = std::max(boss.explode - 1, 0.0);
  }
}

void spawnAlien(AlienBombBoss& boss) {
  Game& game = boss.game;
  int lowestFloor = 0;
  for (const Millis opening : floorOpenings) {
    // Moving the last release up to now in each frame of a lull keeps the next turn from falling
    // due, so the wait starts afresh when the lull ends.
    if (abs(game.stageTime() - opening) < halfLull) game.special.bossTimeLastShoot = game.now();
    if (game.stageTime() > opening) ++lowestFloor;
  }
  if (!takeTurnAfter(game, game.special.bossTimeLastShoot, 1000ms, 200ms)) return;
  // Up to 30 s this is 0, the top; after 60 s it is 0, 100 or 200.
  const double y = floorHeight * game.engine.random(0, lowestFloor);
  const bool isFromLeft = game.engine.random(1, 2) == 1;
  // An alien from the right starts 5 beyond the edge, inside the margin of 20 that `walk` allows,
  // so it is not turned round at once.
  releaseAlien(boss, big, {isFromLeft ? 5 : screenWidth + 5, y}, isFromLeft ? 1 : -1);
}

/// Its height is left to gravity and the ledges. Just off the screen it turns round.
void walk(Alien& alien, Millis step) {
  alien.x += alien.direction * alien.speed * (step / 1.0ms);
  // Sets a fixed direction instead of reversing the current one, so an alien still outside on the
  // next frame keeps heading back in.
  if (alien.x < -20) face(alien, 1);
  if (alien.x > screenWidth + 20) face(alien, -1);
}

void updateAlienBombBoss(AlienBombBoss& boss) {
  Game& game = boss.game;
  if (countDown(game)) winStage(game);
  updateTrigger(boss);
  // Taken once a frame and shared, so the background and the aliens advance by the same time.
  const Millis step = takeFrameStep(game);
  scrollBackground(boss.background, step, flyingPace);
  spawnAlien(boss);
  for (const Handle<Alien>& alien : game.layers.enemyGroup->each<Alien>()) walk(alien, step);
}

void addFixedBody(Game& game, Object& object, std::vector<Polygon> shapes) {
  game.engine.physics.addBody(object, {.type = BodyType::fixed,
                                       .shapes = std::move(shapes),
                                       .friction = 0.5,
                                       .filter = platformFilter});
}

}  // namespace

AlienBombBoss::AlienBombBoss(Game& playedIn)
    : game(playedIn),
      background(createStageBackground(game)),
      effects(game),
      aliens{createSpriteSet(game, {"orangeAllien", "running", 25, 100ms}),
             createSpriteSet(game, {"greenAllien", "running", 25, 100ms})},
      trigger(game.stage.add(game.engine.screen(), game.stage.image("trigger.png"),
                             {.at = {screenCentre.x, triggerTop}})),
      bomb(game.stage.add<Actor>(game.engine.screen(), game.stage.image("Final_bomb.png"),
                                 {.at = {screenCentre.x, screenHeight - 30}})) {
  holdSheet(game, spinningCoin);
  createGround(game, {-50, screenHeight - 15});
  const Handle<> platform =
      game.stage.add(game.layers.backGroup, game.stage.image("platform.png"), {.at = screenCentre});
  addFixedBody(game, platform, {ledges.begin(), ledges.end()});
  // The bomb carries the body and the type that aliens react to; the trigger picture has no body
  // and just shows the count.
  bomb->type = Type::trigger;
  addFixedBody(game, bomb, {box(40, 100)});
  showCountDown(game);
}

void AlienBombBoss::addListeners(Scope& listeners) {
  // Taps on aliens are not registered here but by `releaseAlien`, as each one appears.
  listeners.onFrame(updateAlienBombBoss, *this);
  listeners.onTouch(TapEffects::flashOnMiss, effects);
}

std::unique_ptr<Stage> createAlienBombBoss(Game& game) {
  return std::make_unique<AlienBombBoss>(game);
}

}  // namespace tumbra
