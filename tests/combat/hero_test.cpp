/*
 * Runs the hero through a live stage and measures its jumps, rolls, gun, footing and mounts. A
 * test presses buttons, touches the screen or hands out an item, lets ticks pass, and then reads
 * the hero's height or asks which pictures are shown. Heights are y coordinates that grow
 * downward, so a higher hero has a smaller y; on the ground it stands at about 226.6.
 */
#include "combat/hero.hpp"

#include <gtest/gtest.h>

#include "shell/stage_flow.hpp"
#include "support/running_stage.hpp"

namespace tumbra {
namespace {

constexpr int ridingItem = 7;

/// How high the hero gets in the next two seconds; it presses again after each tick in `presses`.
double heightOfJump(RunningStage& phone, std::initializer_list<int> presses = {}) {
  const double ground = phone.combat.dude->y;
  double top = ground;
  phone.press("jump");
  // The window outlasts even a double jump, so the hero is back on the ground when the next call
  // takes its starting height.
  for (int tick = 1; tick <= 90; ++tick) {
    phone.tick();
    top = std::min(top, phone.combat.dude->y);
    if (std::ranges::count(presses, tick) > 0) phone.press("jump");
  }
  return ground - top;
}

TEST(HeroTest, JumpsAgainOnlyAtTheVeryTopAndTheCeilingHoldsIt) {
  RunningStage phone;
  EXPECT_EQ(phone.combat.dudeInit, (Point{120, 248.5}));
  EXPECT_NEAR(heightOfJump(phone), 88, 1);
  // Presses at ticks 5, 18 and 20 add nothing, while the one at tick 19 in the next line meets the
  // single still tick at the top and adds a second jump of about 88.
  EXPECT_NEAR(heightOfJump(phone, {5, 18, 20}), 88, 1);
  EXPECT_GT(heightOfJump(phone, {19}), 2 * 87);
  phone.combat.dude->body.applyLinearImpulse({0, -10});
  EXPECT_LT(heightOfJump(phone), 150) << "244 without the ceiling";
}

TEST(HeroTest, TheJumpButtonComesBackAfterTheMomentOfRollMode) {
  Phone phone({1, 1});
  phone.wait(1100ms);
  retryStage(phone.scene());
  // Fetched after the retry, so that it is the combat of the stage now running.
  Combat& combat = phone.stage<World>().combat;
  EXPECT_TRUE(combat.isJumpMode);

  phone.wait(1100ms);
  showActionButtons(combat);  // As a landing does.
  phone.press("roll");
  EXPECT_TRUE(phone.shows("kurtRoll.png"));
  phone.wait(600ms);
  EXPECT_FALSE(phone.button("roll"));
  phone.press("jump");
  phone.wait(300ms);
  EXPECT_LT(combat.dude->y, 180);
}

TEST(HeroTest, AJumpOutOfTheOpeningRollGivesNoFootingInTheAir) {
  Phone phone({1, 1});
  phone.wait(300ms);
  phone.press("jump");
  phone.wait(300ms);
  // This press comes 9 ticks into the jump and must be ignored. A single jump of 37 ticks and
  // height 88 is still about 69 up at tick 27, which gives a y of about 157; a second jump would
  // put the hero far higher.
  phone.press("jump");
  phone.wait(600ms);
  EXPECT_NEAR(phone.stage<World>().combat.dude->y, 160, 20);
}

TEST(HeroTest, TheGunStartsAStageLevelWhereverTheLastOneLeftIt) {
  RunningStage phone;
  // Turns the gun away first, or the rest angle at the end would prove nothing.
  phone.touch(Phase::began, {200, 10});
  retryStage(phone.scene());
  phone.wait(1s);
  EXPECT_EQ(phone.stage<World>().combat.weapon->rotation, weaponRestAngle);
}

TEST(HeroTest, HopsOntoAStepByItselfAndRunsUnderAHighPlatform) {
  // Standing on the low platform puts the hero 40.5 above the platform's centre, 226.7 - 40.5 =
  // 186.2. Under the high one it stays at ground height, and two seconds later both runs are on
  // the ground again.
  for (const auto& [platformY, heroY] : {std::pair(226.7, 186.2), std::pair(184.0, 226.6)}) {
    RunningStage phone;
    phone.release(&Layout::platforms, 2, {300, platformY});
    phone.wait(2400ms);
    EXPECT_NEAR(phone.combat.dude->y, heroY, 1);
    phone.wait(2s);
    EXPECT_NEAR(phone.combat.dude->y, 226.6, 0.2);
  }
}

TEST(RidingTest, EachMissionHasItsMountForEachHero) {
  const std::tuple<StageId, bool, const char*> cases[] = {
      {{1, 3}, true, "riddingCamel.png"}, {{2, 1}, true, "rhinoRidding.png"},
      {{4, 1}, true, "kurtBike.png"},     {{3, 1}, false, "janeCamel.png"},
      {{2, 1}, false, "janeRhino.png"},   {{4, 1}, false, "janeBike.png"}};
  for (const auto& [stage, isKurt, mount] : cases) {
    RunningStage phone(stage, {.isKurt = isKurt});
    phone.give(ridingItem);
    EXPECT_TRUE(phone.shows(mount)) << mount;
    EXPECT_FALSE(phone.combat.dude->isVisible);
  }
}

TEST(RidingTest, AJumpOrAPlatformDismountsAndANewRideStopsTheFade) {
  RunningStage phone;
  phone.give(ridingItem);
  // The press is spent on dismounting, so the hero does not rise at all.
  EXPECT_NEAR(heightOfJump(phone), 0, 0.1);
  EXPECT_FALSE(phone.shows("riddingCamel.png"));

  phone.give(ridingItem);
  phone.release(&Layout::platforms, 2, {215, 226});
  phone.wait(200ms);
  EXPECT_TRUE(phone.shows("dude_sprite.png"));
  // Without this the platform could end the next ride too. The two seconds after it outlast the
  // old mount's fade, which would hide the new mount if it still ran.
  phone.game().layers.platformGroup->each().back()->remove();
  phone.give(ridingItem);
  phone.wait(2s);
  EXPECT_TRUE(phone.shows("riddingCamel.png"));
  EXPECT_EQ(phone.combat.dudeRiding->position(), (Point{120, 213.5}));
}

TEST(RidingTest, ARollThatEndsOnTheMountLeavesTheHeroHidden) {
  RunningStage phone;
  startRoll(phone.combat);
  phone.give(ridingItem);
  phone.wait(1s);
  EXPECT_FALSE(phone.shows("dude_sprite.png"));
}

}  // namespace
}  // namespace tumbra
