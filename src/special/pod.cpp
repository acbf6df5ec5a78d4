/*
 * Runs a stage in which a pod near the right edge holds off ships that come in from the left,
 * until the countdown wins it. Touches left of the steering edge set the aim and those right of it
 * steer, and the frame steps read both from the shared game state. One step holds the pod in
 * place, pays for beaten ships and moves the rest; the other fires for both sides, launches ships
 * and throws drops. The two stages made here differ only in their ground.
 */
#include "special/pod.hpp"

#include <algorithm>

#include "animation/effects.hpp"
#include "combat/aiming.hpp"
#include "game/rules.hpp"
#include "special/contacts.hpp"
#include "special/timing.hpp"
#include "world/scroller.hpp"

namespace tumbra {
namespace {

constexpr std::size_t mostShips = 13;
// Tied to the power of 7 that the constructor gives the pod's shot: 3 * 7 = 21. Change the two
// together.
constexpr double shipHealth = 21;  ///< Three shots.
constexpr double dodgeRadius = 80;
constexpr double chargeSpeed = 500;
constexpr Millis laserGap{bulletSpeed + 2000};
constexpr double laserSpeed = 2 * (bulletSpeed - 200);
constexpr Millis dropGap = 30s;

SpriteSet createShipSet(Game& game, Name table) {
  return createSpriteSet(game, {table, "flying1", 4, 500ms, Loop::backAndForth});
}

// A finger that slides over the steering edge lets go of the aim just as a lifted one does.
void onPodAimTouch(Game& game, const Touch& touch) {
  if (touch.at.x >= PodBoss::steeringEdge || touch.phase == Phase::ended) {
    releaseAim(game.aim, touch);
  } else {
    holdAim(game.aim, touch);
  }
}

// Tests the same edge as onPodAimTouch, so one touch position never both aims and steers.
void onPodFlyTouch(Game& game, const Touch& touch) {
  if (touch.at.x >= PodBoss::steeringEdge) steer(game, touch);
}

/// A ship that is aimed at leaps towards the middle height. Any other creeps up on the pod.
void dodgeOrDrift(Game& game, Ship& ship) {
  Random& random = game.engine.random;
  if (game.aim.isAiming && distance(ship.position(), game.aim.userTarget) < dodgeRadius) {
    // A hop still running would hold the ship to its path and swallow the push. It has 50 ms left
    // at most.
    ship.hopping.cancel();
    const double sideways = random(-100, 100);
    // As y grows downwards, a ship below the middle is pushed up by -100. One above it, or exactly
    // on it, is pushed down.
    ship.body.applyForce({sideways, ship.y > screenCentre.y ? -100.0 : 100.0});
  } else {
    // The sideways draw from -50 to 400 averages 175, so now and then a ship falls back but on the
    // whole it gains on the pod. The vertical draw is even and favours neither direction.
    ship.hopping =
        hop(game, ship, {airEnemySpeed * random(-50, 400), airEnemySpeed * random(-150, 150)});
  }
}

void moveShip(Game& game, Ship& ship, const Object& pod) {
  if (takeTurn(game, ship.timeLastMove, 250ms, 150ms)) dodgeOrDrift(game, ship);
  if (ship.x > pod.x) {  // Once it has drawn level, it rams the pod from above or below.
    // Stamped afresh in each frame of the charge, so that the turn above does not come due and
    // start a hop or a dodge in the middle of it.
    ship.timeLastMove = game.now();
    ship.body.setLinearVelocity({0, ship.y < pod.y ? chargeSpeed : -chargeSpeed});
  }
  keepOnScreen(ship);
  if (ship.x > screenWidth || ship.isDead) ship.remove();
}

/// The moon-pod stage's scenery passes in the same way.
void scrollSpacePodBackground(PodBoss& boss) {
  scrollBackground(boss.background, takeFrameStep(boss.game), flyingPace);
}

void updatePodBoss(PodBoss& boss) {
  Game& game = boss.game;
  const Object& fleet = game.layers.airEnemyGroup;
  if (countDown(game)) winStage(game);
  boss.hero.holdAt(game.special.flyTarget);
  for (const Handle<Enemy>& ship : takeBeaten<Enemy>(fleet)) {
    game.sounds.play(game.sounds.explosion);
    playEffect(game, game.engine.screen(), boss.explosion, ship->position(), propScale);
    // The coin flies to {60, 0} here, not to the default corner.
    payCoins(game, game.engine.screen(), 1, ship->position(), {60, 0});
  }
  for (const Handle<Ship>& ship : fleet.each<Ship>()) moveShip(game, ship, boss.hero.dudeFight);
}

void fireElectricShot(PodBoss& boss) {
  Game& game = boss.game;
  const Point from = boss.hero.dudeFight->position() + PodBoss::muzzle;
  // Carries the line from the muzzle through the target on to the left edge, so the shot does not
  // stop where the finger is. From {400, 200} through {200, 150} it climbs 50 in 200, and so ends
  // at {0, 100}. The flight takes 500 ms whatever its length, so a longer path means a faster
  // shot.
  const Point to{0, heightAt(from, game.aim.userTarget, 0)};
  game.aim.nSparyBull = 1;
  fire(game, game.layers.frontGroup, boss.shot, from, to, 500ms);
}

void launchShip(PodBoss& boss) {
  Game& game = boss.game;
  Random& random = game.engine.random;
  // Starts 10 to 40 units outside the left edge, so that the ship flies into view.
  const double x = random(-40, -10);
  const double y = random(20, 280);
  const auto ship = game.stage.add<Ship>(game.layers.airEnemyGroup, random.pick(boss.ships),
                                         {.at = {x, y}, .scale = globScale * 0.6});
  ship->type = Type::enemy;
  ship->health = shipHealth;
  // Without this stamp the first move would not wait for its turn.
  ship->timeLastMove = game.now();
  game.engine.physics.addBody(ship, {.radius = 30,
                                     .density = 0.1,
                                     .friction = 0,
                                     .bounce = 0,
                                     .filter = airEnemyFilter,
                                     .isFixedRotation = true});
}

void fireLaser(PodBoss& boss, Point from) {
  Game& game = boss.game;
  Random& random = game.engine.random;
  const ShotKind beam{.look = random.pick(boss.laserBeams),
                      .scale = globScale * 0.5,
                      .power = 2,
                      .onCollision = contactRules(game)};
  // Carries the line from the ship through the pod on to the right edge, then scatters it. From
  // {100, 100} through a pod at {400, 160} it falls 1 in 5, so an edge 50 further on is met at
  // 170, and the laser ends between 130 and 210.
  const double y = heightAt(from, boss.hero.dudeFight->position(), screenWidth) + random(-40, 40);
  // An end above the screen is brought down to the top edge: -12 becomes 0.
  const Point to{screenWidth, std::max(y, 0.0)};
  const Handle<Shot> laser =
      fire(game, game.layers.actorGroup, beam, from, to, flightTime(from, to, laserSpeed));
  laser->yScale = globScale * 1.2;
  // Lays the beam along its path; otherwise it would fly at a slant to its own length.
  laser->rotation = slopeAngle(from, to);
}

void updatePodBossAttack(PodBoss& boss) {
  Game& game = boss.game;
  const Object& fleet = game.layers.airEnemyGroup;
  if (takeAimedTurn(game)) fireElectricShot(boss);
  // The count must be tested first. While the fleet is full, && skips the second call and the
  // launch clock is left alone, so a freed place can be filled as soon as the gap has passed.
  if (fleet.members().size() < mostShips &&
      takeShrinkingTurn(game, game.special.bossTimeLastShoot)) {
    launchShip(boss);
  }
  for (const Handle<Enemy>& ship : fleet.each<Enemy>()) {
    // The clock belongs to the ship, so ships fire independently of one another.
    if (takeTurn(game, ship->timeLastShoot, laserGap, 300ms)) fireLaser(boss, ship->position());
  }
  if (takeTurnAfter(game, game.special.bossTimeLastCollect, dropGap)) {
    throwDrop(game, boss.drops, {-20, screenWidth + 20});
  }
}

}  // namespace

PodBoss::PodBoss(Game& playedIn, bool isOverTheMoon)
    : game(playedIn),
      background(createStageBackground(game)),
      hero(game, game.stage.image(game.hero.isKurt ? "kurtinpod.png" : "janepod.png"), propScale,
           -1, {.radius = 20}),
      shot{.look = createSpriteSet(game, electricBall),
           .scale = globScale * 0.5,
           .power = 7,
           .isHerosOwn = true,
           .onCollision = contactRules(game)},
      ships{createShipSet(game, "spaceShipI"), createShipSet(game, "spaceShipII"),
            createShipSet(game, "spaceShipIII")},
      laserBeams(loadImages(
          game, {"laserbeam1.png", "laserbeam2.png", "laserbeam3.png", "laserbeam4.png"})),
      explosion(createSpriteSet(game, bombExplosion)),
      drops(game) {
  holdSheet(game, spinningCoin);
  createGround(game, floorCorner);
  // Only the ground is exchanged; the rest stays as createStageBackground made it.
  if (isOverTheMoon) {
    background.ground =
        createScrollingPair(game, "moonGroundWide_2.png", 2 * worldSpeed, screenHeight - 35);
  }
  hero.addJet(jetFlameBig, {.at = {5, 62}, .scale = globScale * 0.5});
  hero.addJet(jetFlameBig, {.at = {-27, 50}, .scale = globScale * 0.4, .rotation = 25});
  hero.addJet(jetFlameBig, {.at = {33, 48}, .scale = globScale * 0.4, .rotation = -25});
  showCountDown(game);
}

void PodBoss::addListeners(Scope& listeners) {
  listeners.onFrame(scrollSpacePodBackground, *this);
  listeners.onTouch(onPodAimTouch, game);
  listeners.onTouch(onPodFlyTouch, game);
  // Covers the same strip in which onPodFlyTouch accepts a finger.
  listeners.steerIn(keysStrip(hero, steeringEdge, screenWidth));
  listeners.onFrame(updatePodBoss, *this);
  listeners.onFrame(updatePodBossAttack, *this);
}

std::unique_ptr<Stage> createMoonPodBoss(Game& game) {
  return std::make_unique<PodBoss>(game, true);
}

std::unique_ptr<Stage> createSpacePodBoss(Game& game) {
  return std::make_unique<PodBoss>(game, false);
}

}  // namespace tumbra
