/*
 * Plays short scenes on a running stage and checks what firing, contact and pick-ups do to the
 * hero, the enemies and the score. Scenes release objects at chosen points, let game time pass
 * with tick, wait or waitUntil, and then read the state. The firing tests gather shots through
 * shotsFiredIn and steer with aimAt, which also clears the time of the last shot so that an
 * earlier one does not delay the next.
 */
#include <gmock/gmock.h>

#include "combat/aiming.hpp"
#include "combat/collectables.hpp"
#include "combat/shots.hpp"
#include "support/running_stage.hpp"

namespace tumbra {
namespace {

using testing::Contains;
using testing::DoubleNear;
using testing::ElementsAre;

/// Every shot that is fired in `time`, as it is at its end.
std::vector<Handle<Shot>> shotsFiredIn(RunningStage& phone, Millis time) {
  std::vector<Handle<Shot>> fired;
  for (const Millis end = phone.game().now() + time; phone.game().now() < end;) {
    phone.tick();
    for (const Handle<Shot>& shot : phone.shots()) {
      // A shot lives for many ticks and is met again on each, so it is known by its address and
      // kept once.
      if (std::ranges::count(fired, &*shot, &Handle<Shot>::operator->) == 0) fired.push_back(shot);
    }
  }
  // Firing stops first, so that the wait lets the last shots finish their flight without new ones
  // starting.
  phone.holdFire();
  phone.wait(1100ms);
  return fired;
}

void aimAt(RunningStage& phone, Point at) {
  phone.touch(Phase::began, at, 1);
  phone.game().aim.timeLastShot = {};
}

TEST(FiringTest, TheHeroFiresSlowlyByItselfAndFastAtAFinger) {
  RunningStage phone;
  phone.game().aim.timeLastShot = {};
  const auto level = shotsFiredIn(phone, 10s);
  EXPECT_EQ(level.size(), 5U);
  EXPECT_LT(distance(level[0]->position(), {480, 221}), 2);

  // The finger is 180 to the right of the hero at {120, 226.6} and 90 above it. Twice as far, at
  // the screen's edge, the line is 180 above, at 46.6.
  aimAt(phone, {300, 136.6});
  phone.tap({100, 100}, 2);  // Another finger that lifts leaves the aim alone.
  const auto aimed = shotsFiredIn(phone, 10s);
  EXPECT_NEAR(aimed.size(), 22, 2);
  EXPECT_LT(distance(aimed[0]->position(), {480, 46.6}), 1);

  // At x 160 the aim ends, while a finger at 161 still aims in a later test.
  phone.touch(Phase::moved, {160, 100}, 1);
  EXPECT_FALSE(phone.game().aim.isAiming);
}

TEST(FiringTest, AShotEndsWhereTheLineFromTheHeroLeavesTheScreenOrIsLevel) {
  const std::pair<Point, Point> cases[] = {{{300, 290}, {480, 380}},
                                           {{220, 100}, {320, 0}},
                                           {{315, 95}, {480, 190}},  // Exactly at the corner.
                                           {{150, 190}, {480, 190}}};
  // The first line falls 90 in 180 from {120, 200}, so at x 480 it is at 380. The second climbs
  // one for one and reaches y 0 at x 320. In the third it is the line from {150, 190} that meets
  // the corner {480, 0}, and the shot is expected to go level.
  for (const auto& [touch, target] : cases) {
    EXPECT_EQ(aimedTarget({.userTarget = touch}, {120, 200}, {150, 190}), target);
  }
}

TEST(FiringTest, ARidersSprayFansOut) {
  RunningStage phone;
  phone.give(7);
  const auto heights = [&] {
    std::vector<double> ends;
    for (const auto& shot : shotsFiredIn(phone, 100ms)) ends.push_back(shot->y);
    return ends;
  };
  // Each volley has three shots. Unaimed, the others end 20 above and 40 below the first; at a
  // finger, 20 to either side.
  const auto near = [](double y) { return DoubleNear(y, 0.5); };
  phone.game().aim.timeLastShot = {};
  EXPECT_THAT(heights(), ElementsAre(198.5, 178.5, 238.5));
  aimAt(phone, {400, phone.combat.dude->y});
  EXPECT_THAT(heights(), ElementsAre(near(226.6), near(206.6), near(246.6)));
}

TEST(FiringTest, TheHerosOwnShotsNeitherHurtNorPushIt) {
  RunningStage phone;
  const Dude& dude = phone.combat.dude;
  aimAt(phone, {161, 320});  // So steeply down that the shots start in the hero's body.
  phone.wait(3s);
  EXPECT_EQ(phone.healthLost(), 0);

  // Those leave it at once. One held in the back of its body would push it forwards, from where the
  // stage does not walk it back.
  const Point inBack = dude.position() - Point{5, 0};
  const Handle<Shot> shot =
      fire(phone.game(), phone.engine().screen(),
           phone.combat.bullets.row(phone.combat.bulletIdx).kind, inBack, inBack, 1s);
  // Shorter than the shot's 1s, so it is still there to be checked, which shows that the hero was
  // in touch with it all along.
  phone.wait(900ms);
  EXPECT_TRUE(shot);
  EXPECT_EQ(phone.healthLost(), 0);
  EXPECT_NEAR(dude.x, 120, 1e-3);
}

TEST(ContactTest, AShotEarnsOnlyTheHealthThatItTakesAndTheDeathBurstsCoins) {
  RunningStage phone;
  phone.give(5);
  const Handle<StreamEnemy> mummy = phone.releaseEnemy(9, {460, 226});
  phone.game().aim.timeLastShot = {};
  ASSERT_TRUE(phone.waitUntil([&] { return !mummy; }, 1s));
  // The 3 points are the health that the enemy had, the same as when collectable 4 kills one of
  // code 9 below.
  EXPECT_EQ(phone.game().hero.score, 3);
  EXPECT_TRUE(phone.shows("3xp"));
  EXPECT_TRUE(phone.shots().empty());
  EXPECT_TRUE(phone.shows("egypt2dead.png"));
  EXPECT_EQ(phone.game().layers.collectableGroup->members().size(), 2U);
  phone.wait(1500ms);
  EXPECT_FALSE(phone.shows("egypt2dead.png"));
}

TEST(ContactTest, WhateverReachesTheHeroCostsItsPowerThroughTheArmour) {
  const struct {
    StageId stage;
    Stream Layout::*stream;
    int code;
    Point at;
    double power;
    const char* leaves;
  } cases[] = {
      {{1, 4}, &Layout::obstacles, 2, {170, 226}, 7.5, "smoke_puff.png"},
      {{1, 4}, &Layout::enemies, 9, {200, 226}, 3, "egypt2dead.png"},
      {{1, 4}, &Layout::enemies, 5, {300, 226}, 3, "egyptianenemy1shooting.png"},  // Its shot.
      {{1, 4}, &Layout::enemies, 6, {300, 100}, 2, "locust.png"},
      {{2, 3}, &Layout::zeroGrounds, 4, {160, 250}, 5, "bombExplosion.png"},
      {{4, 1}, &Layout::enemies, 2, {200, 226}, 1, "robotHead.png"},
  };
  for (const auto& c : cases) {
    RunningStage phone(c.stage);
    phone.release(c.stream, c.code, c.at);
    phone.waitUntil([&] { return phone.healthLost() > 0; }, 1s);
    phone.wait(200ms);
    // The armour takes its part as a factor of 1.2: an obstacle of power 7.5 costs 9. The extra
    // 200ms would also reveal a second hit, since the loss must match exactly.
    EXPECT_NEAR(phone.healthLost(), c.power * 1.2, 1e-9) << c.leaves;
    EXPECT_TRUE(phone.shows(c.leaves)) << c.leaves;
    EXPECT_EQ(phone.game().hero.score, 0);
  }
}

TEST(PickUpTest, EachCollectableDoesWhatItShows) {
  RunningStage phone;
  Game& game = phone.game();
  phone.give(1);
  EXPECT_EQ(game.progress.coinCount, 2);

  game.hero.dudeHealth = 55;
  // The first gives 25, and the second stops at 100 instead of reaching 105.
  for (const double health : {80, 100}) {
    phone.give(2);
    EXPECT_EQ(game.hero.dudeHealth, health);
  }
  for (const auto& [code, bullet] : {std::pair(5, 4), {6, 5}, {3, 1}}) {
    phone.give(code);
    EXPECT_EQ(phone.combat.bulletIdx, bullet);
  }

  const Handle<> soldier = phone.releaseEnemy(9, {450, 226});
  phone.give(4);
  phone.tick();
  EXPECT_FALSE(soldier);
  EXPECT_EQ(game.hero.score, 3);
  EXPECT_THAT(phone.heard.effects, Contains("deathVoltage.wav"));

  phone.give(9);
  phone.wait(200ms);
  EXPECT_LT(phone.combat.dude->y, 0);
  // Comes last because it wins the stage.
  phone.give(8);
  EXPECT_TRUE(phone.hasWon());
}

TEST(PickUpTest, TheNullifierSilencesEnemiesAndASecondOneStartsItAnew) {
  RunningStage phone;
  // The second is taken 3s after the first, and the enemy comes 3s after that. Silence at 4.8s and
  // shots by 5.1s after the second show that the time restarts: counted from the first, it would
  // have run out before the enemy came.
  for (int i = 0; i < 2; ++i) {
    releaseCollectable(phone.combat, phone.combat.powerUps.row(2), phone.combat.dude->position());
    phone.wait(3s);
  }
  phone.releaseEnemy(3, {450, 60});
  phone.wait(1800ms);
  EXPECT_TRUE(phone.shots().empty());
  EXPECT_EQ(phone.healthLost(), 0);
  EXPECT_TRUE(phone.game().preloaded.nullifierSprite->isVisible);
  phone.wait(300ms);
  EXPECT_FALSE(phone.shots().empty());
  EXPECT_FALSE(phone.game().preloaded.nullifierSprite->isVisible);
}

TEST(PickUpTest, TheMagnetDrawsBurstCoinsToTheHero) {
  RunningStage phone;
  releaseCollectable(phone.combat, phone.combat.powerUps.row(1), phone.combat.dude->position());
  // Lets the magnet be picked up before the coins fall, far from the hero at x 120.
  phone.tick();
  dropCoins(phone.combat, 7.5, {450, 100});
  phone.wait(1s);
  EXPECT_EQ(phone.game().progress.coinCount, 8);
}

TEST(PickUpTest, ATeleportDropsTheHeroFromRestWhetherItStoodOrFell) {
  std::vector<double> heights;
  for (const bool isFalling : {false, true}) {
    RunningStage phone;
    const Dude& dude = phone.combat.dude;
    if (isFalling) {
      phone.press("jump");
      phone.wait(700ms);  // Past the top.
    }
    phone.give(9);
    ASSERT_TRUE(phone.waitUntil([&] { return dude.y < 0; }, 300ms)) << isFalling;
    phone.wait(100ms);
    heights.push_back(dude.y);
  }
  // Speed kept from the fall would leave the second hero lower after the same 100ms.
  EXPECT_NEAR(heights[1], heights[0], 0.5);
}

}  // namespace
}  // namespace tumbra
