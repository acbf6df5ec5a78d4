/*
 * Plays the stages on which the hero flies, with a jet pack or in a pod, and reads damage, score
 * and coins off the game. A test builds its own Arena, so no state passes from one to another, and
 * there the stage sends nothing by itself until a stamp is released. The usual path is to release
 * a stamp, find the newest object of a type, bring it where it should meet something, and read the
 * result. The order matters, as find sees just what a tick has already put into the layers.
 * Touches and steering keys drive the hero instead where steering and aiming are at stake.
 */
#include <gmock/gmock.h>

#include "special/arena.hpp"
#include "special/flyer_pod.hpp"
#include "special/jetpack.hpp"
#include "special/pod.hpp"
#include "world/scroller.hpp"

namespace tumbra {
namespace {

using testing::Contains;

// Damage is a thing's power times this, so a rock of power 10 costs 12 health.
constexpr double armor = 1.2;  ///< Of a new hero.
constexpr Point farCorner{400, 30};

// One release of bossTimeLastShoot brings both a flyer and a bullet, so that stamp stands in two
// cases, each with its own arena. A handle tests false once its object is gone, which is how the
// thing shows that it was spent.
TEST(Jetpack, WhatMeetsTheHeroCostsItsPowerOnceAndIsSpent) {
  struct Case {
    Millis SpecialState::*stamp;
    Type type;
    double power;
  };
  for (const auto& [stamp, type, power] : {Case{&SpecialState::bossTimeLastShoot, Type::bullet, 2},
                                           {&SpecialState::bossTimeLastShoot, Type::enemy, 2},
                                           {&SpecialState::bossTimeLastFire, Type::bulletBomb, 5},
                                           {&SpecialState::bossTimeLastRock, Type::rock, 10}}) {
    SCOPED_TRACE(static_cast<int>(type));
    Arena<JetpackBoss> arena(jetpackBossStage);
    arena.release(stamp);
    const Handle<Actor> thing = arena.find(type);
    arena.bring(thing, arena.boss.hero.dudeFight->position());
    // The hit falls in the tick that bring makes. These further ticks would add to the damage if
    // the thing could hit again.
    arena.wait(100ms);
    EXPECT_NEAR(arena.damage(), power * armor, 1e-9);
    EXPECT_FALSE(thing);
  }
}

TEST(Jetpack, IsLostOnlyBelowZeroHealth) {
  for (const double health : {12.0, 11.9}) {
    Arena<JetpackBoss> arena(jetpackBossStage);
    arena.game().hero.dudeHealth = health;
    arena.release(&SpecialState::bossTimeLastRock);
    arena.bring(arena.find(Type::rock), arena.boss.hero.dudeFight->position());
    EXPECT_EQ(arena.hasLost(), health < 12);
  }
}

TEST(Jetpack, DropsHealOrStrikeEveryFlyerWhoseRemainsThenFallAndVanish) {
  Arena<JetpackBoss> arena(jetpackBossStage);
  const auto pickUp = [&](Item name) {
    arena.release(&SpecialState::bossTimeLastCollect);
    const Handle<Actor> drop = arena.find(Type::collectable);
    // Overwriting the name before the drop reaches the hero lets the test choose the effect,
    // whatever kind was released.
    drop->as<Collectable>()->name = name;
    arena.bring(drop, arena.boss.hero.dudeFight->position());
    EXPECT_FALSE(drop);
  };
  arena.game().hero.dudeHealth = 50;
  pickUp(Item::health);
  EXPECT_EQ(arena.game().hero.dudeHealth, 75);

  // The strike needs a victim: this flyer, far from the hero, accounts for the whole score of 2
  // and for the remains.
  arena.boss.barrage.flyers.release(farCorner);
  pickUp(Item::death1);
  EXPECT_EQ(arena.game().hero.score, 2);
  EXPECT_TRUE(arena.find(Type::deadEnemy));
  arena.wait(1500ms);
  EXPECT_FALSE(arena.find(Type::deadEnemy));
}

// The flyer may stray up to 50 from the height it was released at. The final score of 2 equals
// what a struck flyer pays in the test above, so the hits on the way add nothing.
TEST(Jetpack, AFlyerHoversUntilASpreadKillsItForItsHealthAlone) {
  Arena<JetpackBoss> arena(jetpackBossStage);
  const Handle<Flyer> flyer = arena.boss.barrage.flyers.release({400, 160});
  arena.wait(2s);
  EXPECT_NEAR(flyer->y, 160, 50);
  EXPECT_TRUE(arena.waitUntil(
      [&] {
        // The condition runs before each tick, so the aim keeps following the flyer as it moves.
        arena.touch(Phase::moved, flyer->position());
        return !flyer;
      },
      10s));
  EXPECT_EQ(arena.game().hero.score, 2);
}

// The stage puts the pod back in its place on every frame, so no push could show here.
TEST(FlyerPod, TheHerosOwnShotsNeitherHurtItNorAreSpentOnIt) {
  Arena<FlyerPodBoss> arena(flyerPodBossStage);
  const Point place = arena.boss.hero.dudeFight->position();
  arena.touch(Phase::began, farCorner);
  arena.tick();
  const Handle<Actor> shot = arena.find(Type::bullet);
  // The shot is laid right on the hero, yet its handle stays good and no health goes.
  arena.bring(shot, place);
  EXPECT_TRUE(shot);
  EXPECT_EQ(arena.damage(), 0);
}

TEST(FlyerPod, RemainsFallInFrontOfEverything) {
  Arena<FlyerPodBoss> arena(flyerPodBossStage);
  // With its health at zero the flyer is left for the next tick to turn into remains. They are
  // then looked for among the actors of the screen itself, not in the stage's layers as find would
  // do.
  arena.boss.barrage.flyers.release({300, 100})->health = 0;
  arena.tick();
  const auto onTop = arena.engine().screen().each<Actor>();
  EXPECT_EQ(
      std::ranges::count(onTop, Type::deadEnemy, [](const auto& actor) { return actor->type; }), 1);
}

// The rows sit on both sides of the borders between areas. On the jet pack stage x 85 steers,
// while 160 does neither; on the pod stages 161 and 359 aim, and 360 steers.
TEST(Steering, EachStageHasItsAreasToSteerAndToAim) {
  struct Case {
    StageId stage;
    double x;
    bool steers;
    bool aims;
  };
  for (const auto& [stage, x, steers, aims] : {Case{jetpackBossStage, 85, true, false},
                                               {jetpackBossStage, 160, false, false},
                                               {flyerPodBossStage, 161, false, true},
                                               {moonPodBossStage, 359, false, true},
                                               {spacePodBossStage, 360, true, false}}) {
    SCOPED_TRACE(x);
    Arena<Stage> arena(stage);
    arena.touch(Phase::began, {x, 100});
    arena.tick();
    // A steering touch takes the hero to the finger's height, 100, within the one tick; otherwise
    // it stays at its starting height of 160.
    EXPECT_EQ(arena.find(Type::player)->y, steers ? 100 : 160);
    EXPECT_EQ(static_cast<bool>(arena.find(Type::bullet)), aims);
  }
}

TEST(Steering, TheKeysSteerTheJetPackWhileTheMouseAimsAndFires) {
  // The keys steer through a finger of their own, so the mouse needs a different number to be told
  // apart from it in the record below.
  constexpr int mouse = -1;
  Arena<JetpackBoss> arena(jetpackBossStage);
  std::vector<Phase> keyFinger;
  Scope spy(arena.engine());
  // The unary plus turns the lambda into a plain function pointer. That cannot capture, so the
  // vector it fills is handed over beside it.
  spy.onTouch(
      +[](std::vector<Phase>& phases, const Touch& touch) {
        if (touch.finger != mouse) phases.push_back(touch.phase);
      },
      keyFinger);
  const Object& hero = arena.boss.hero.dudeFight;
  // The keys stay as they were set after this returns, and later steps count on that: both are
  // still down during the pause.
  const auto hold = [&](bool isUp, bool isDown, Millis time) {
    arena.engine().steeringKeys(isUp, isDown);
    arena.wait(time);
  };
  arena.touch(Phase::began, farCorner, mouse);

  hold(true, false, 200ms);
  // At 320 a second, 200 ms carry the hero up by 64, from 160 to 96, give or take a few frames.
  EXPECT_NEAR(hero.y, 160 - 64, 11);  // The screen's height in a second.
  hold(true, false, 1s);
  const double top = hero.y;
  EXPECT_TRUE(arena.find(Type::bullet));  // A shot lasts a second.
  // With both keys down neither wins, and the hero keeps its height exactly.
  hold(true, true, 300ms);
  EXPECT_EQ(hero.y, top);

  // A pause lifts the finger while the hero falls, and resume puts the finger back where it was.
  arena.press("pause");
  EXPECT_EQ(keyFinger.back(), Phase::ended);
  arena.wait(12s);
  EXPECT_GT(hero.y, top + 100);
  arena.press("resume");
  arena.touch(Phase::moved, farCorner, mouse);
  arena.wait(300ms);
  EXPECT_EQ(keyFinger.back(), Phase::began);
  // The fall during the pause is undone to the exact height, since the keys were never let go.
  EXPECT_EQ(hero.y, top);

  hold(false, true, 1s);
  EXPECT_GT(hero.y, 250);
  EXPECT_TRUE(arena.find(Type::bullet));
  hold(false, false, 300ms);
  const double landed = hero.y;
  EXPECT_EQ(keyFinger.back(), Phase::ended);
  arena.wait(1s);
  EXPECT_EQ(hero.y, landed);
  // Moving again starts from where the hero came to rest: 300 ms at 320 a second make 96, just
  // over the 90 asked for.
  hold(true, false, 300ms);
  EXPECT_LT(hero.y, landed - 90);
}

/// They overlap by more than a rounding error.
bool meet(const Rect& one, const Rect& other) {
  // Edges that merely coincide do not count: if one ends at 100 and the other begins there, 100 +
  // 1e-9 < 100 is false.
  constexpr double touching = 1e-9;
  return one.x + touching < other.x + other.width && other.x + touching < one.x + one.width &&
         one.y + touching < other.y + other.height && other.y + touching < one.y + one.height;
}

// The range is pinned from both sides. The hero must stay on the screen and clear of the bars, and
// yet come within 5 of one of them or of the screen's edge, so a range that is too narrow fails as
// well as one that is too wide.
TEST(Steering, OnEachFlyingStageTheKeysTakeTheHeroAsFarAsItIsSeenWholeWhileTheMouseAims) {
  struct Case {
    StageId stage;
    // Lies in the part of the screen that aims: on the right for the first two stages, on the left
    // for the last two, where a touch on the right steers.
    Point aim;
  };
  for (const auto& [stage, aim] : {Case{jetpackBossStage, farCorner},
                                   {flyerPodBossStage, farCorner},
                                   {moonPodBossStage, {150, 100}},
                                   {spacePodBossStage, {150, 100}}}) {
    SCOPED_TRACE(stage.level);
    Arena<Stage> arena(stage);
    const Hud& hud = arena.game().hud;
    const Object& hero = arena.find(Type::player);
    arena.touch(Phase::began, aim, -1);
    for (const bool isUp : {true, false}) {
      SCOPED_TRACE(isUp ? "up" : "down");
      arena.engine().steeringKeys(isUp, !isUp);
      arena.wait(1200ms);
      double gap = screenHeight;  // To the nearest edge or bar, through a whole breath.
      for (int frame = 0; frame < 24; ++frame, arena.tick()) {
        const Rect shown = hero.shownArea();
        EXPECT_GE(shown.y, 0);
        EXPECT_LE(shown.y + shown.height, screenHeight);
        gap = std::min({gap, shown.y, screenHeight - shown.y - shown.height});
        for (const Handle<>& part : {hud.coinDisplay, hud.coinFace, hud.isDoubleCoinActiveImage,
                                     hud.redcross, hud.healthBar, hud.dudeHealthText, hud.xpBar,
                                     hud.xpDisplayText, hud.scoreDisplay, hud.dudeLevelText}) {
          const Rect bar = part->shownArea();
          EXPECT_FALSE(meet(shown, bar));
          // A bar limits the hero only if it lies above or below it, so those off to the side are
          // left out of the gap. With the hero at 100 to 150 and a bar at 153 to 170, the
          // distances are 3 and 70, and 3 counts.
          if (bar.x < shown.x + shown.width && shown.x < bar.x + bar.width) {
            gap = std::min({gap, std::abs(bar.y - shown.y - shown.height),
                            std::abs(shown.y - bar.y - bar.height)});
          }
        }
      }
      EXPECT_LT(gap, 5);
      EXPECT_TRUE(arena.find(Type::bullet));
    }
    arena.engine().steeringKeys(false, false);  // Its finger lifts; the mouse still aims.
    // Longer than the second a shot lasts, so the bullet found next was fired after the keys were
    // let go.
    arena.wait(1200ms);
    EXPECT_TRUE(arena.find(Type::bullet));
  }
}

TEST(Pod, AShipTakesThreeShotsAndThenExplodesAndPays) {
  Arena<PodBoss> arena(moonPodBossStage);
  arena.release(&SpecialState::bossTimeLastShoot);
  const Handle<Actor> ship = arena.find(Type::enemy);
  for (int hits = 1; hits <= 3; ++hits) {
    // Stops the test if the ship dies early, before its handle is used again.
    ASSERT_TRUE(ship);
    const Point at{200, 100};
    // Start and target are the same point, so the shot waits there for the ship to be brought to
    // it. Each hit pays 7, the last one included.
    fire(arena.game(), arena.game().layers.frontGroup, arena.boss.shot, at, at, 1s);
    arena.bring(ship, at);
    EXPECT_EQ(arena.game().hero.score, 7 * hits);
  }
  EXPECT_FALSE(ship);
  EXPECT_EQ(arena.game().progress.coinCount, 2);
  EXPECT_THAT(arena.heard.effects, Contains("explosion.wav"));
  arena.wait(1100ms);
  EXPECT_FALSE(arena.shows("bombExplosion.png") || arena.shows("coin.png"));
}

TEST(Pod, AShipDodgesTheAimAndChargesOnceItHasDrawnLevel) {
  Arena<PodBoss> arena(spacePodBossStage);
  // Keeps the hero from firing while it aims, so the ship moves away from the aim alone and is not
  // shot.
  arena.game().tuning.shootingSpeed = 1h;
  arena.release(&SpecialState::bossTimeLastShoot);
  const Handle<Actor> ship = arena.find(Type::enemy);
  // A stamp in the future holds back the ship's own fire. The bullet that came with it is removed
  // next, so the damage at the end is the charge's alone.
  ship->as<Enemy>()->timeLastShoot = 1h;
  arena.find(Type::bullet)->remove();

  arena.bring(ship, {150, 40});
  arena.touch(Phase::began, {150, 40});
  arena.wait(800ms);
  EXPECT_GT(ship->y, 120);

  arena.touch(Phase::ended, {150, 40});
  // One point past the hero's column counts as level. The aim was lifted first, so the ship has
  // nothing left to dodge.
  arena.bring(ship, {arena.boss.hero.initX + 1, 20});
  arena.wait(400ms);
  EXPECT_FALSE(ship);
  EXPECT_NEAR(arena.damage(), 21 * armor, 1e-9);
}

TEST(Pod, AShipAimedAtInTheMiddleOfAHopDodgesAtOnce) {
  Arena<PodBoss> arena(spacePodBossStage);
  arena.game().tuning.shootingSpeed = 1h;
  arena.release(&SpecialState::bossTimeLastShoot);
  const Handle<Actor> ship = arena.find(Type::enemy);
  Enemy& enemy = *ship->as<Enemy>();
  enemy.timeLastShoot = 1h;
  arena.find(Type::bullet)->remove();
  arena.bring(ship, {150, 40});

  // Puts the ship's last move a second back, which makes its next one due at once.
  const auto turnNow = [&] { enemy.timeLastMove = arena.game().now() - 1s; };
  turnNow();
  arena.tick();  // It hops.
  arena.tick();
  // Called again in mid hop, so a dodge is due while the hop still runs. If it had to wait for the
  // hop to end, the ship could not be 30 lower after 200 ms.
  turnNow();
  arena.touch(Phase::began, ship->position());
  const double start = ship->y;
  arena.wait(200ms);  // The hop would have 100 ms more to run.
  EXPECT_GT(ship->y, start + 30);
}

// So a drift needs no push or speed of its own: the hop that comes with it overrides both.
TEST(Pod, AHopLeavesAShipNoSpeedOfItsOwn) {
  Arena<PodBoss> arena(spacePodBossStage);
  arena.release(&SpecialState::bossTimeLastShoot);
  // Without its listeners the stage no longer moves the ship, so what is left is the hop and
  // whatever the force and speed below would do.
  arena.scene().stageListeners.clear();
  Object& ship = arena.find(Type::enemy);
  const Point end = ship.position() + Point{30, 10};
  ship.body.applyForce({0, -50});
  ship.body.setLinearVelocity({40, 0});
  hop(arena.game(), ship, {30, 10});
  arena.wait(hopTime);
  EXPECT_EQ(ship.position(), end);
  // A speed that outlived the hop would show here as drift in x.
  arena.wait(200ms);
  EXPECT_DOUBLE_EQ(ship.x, end.x);
  EXPECT_EQ(ship.body.linearVelocity().x, 0);
}

TEST(Pod, NoMoreThanThirteenShipsComeAtOnce) {
  Arena<PodBoss> arena(moonPodBossStage);
  // Each release asks for one more ship; the last two of the fifteen add none.
  for (int i = 0; i < 15; ++i) arena.release(&SpecialState::bossTimeLastShoot);
  EXPECT_EQ(arena.game().layers.airEnemyGroup->members().size(), 13);
}

}  // namespace
}  // namespace tumbra
