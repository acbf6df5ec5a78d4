/*
 * Checks what the special stages have in common: the count-down, the shrinking gaps, how a stage
 * is won by time, and that a visit leaves nothing behind. Tests that need one visit use an Arena
 * and move its clock; those that tear a stage down and enter it again use a Phone with clearStage
 * and main, in that order.
 */
#include <gmock/gmock.h>

#include "shell/stage_flow.hpp"
#include "special/arena.hpp"
#include "special/special_stage.hpp"

namespace tumbra {
namespace {

// Stages on which running out the clock wins; on the office and disarming stages it can also mean
// defeat.
constexpr std::array survivalStages{jetpackBossStage, moonPodBossStage, flyerPodBossStage,
                                    spacePodBossStage, alienBombBossStage};

TEST(SpecialStages, AreWonByOutlastingTheCountDown) {
  for (const StageId id : survivalStages) {
    SCOPED_TRACE(summaryImages(id));
    Arena<Stage> arena(id);
    arena.tick();
    EXPECT_TRUE(arena.shows("120.0"));
    arena.skipTo(bossMaximumTime - 100ms);
    arena.wait(100ms);
    EXPECT_TRUE(arena.shows("  0.0"));
    // The win does not come with the zero: one tick later it is still open, and the second tick
    // brings it.
    arena.tick();
    EXPECT_FALSE(arena.hasWon());
    arena.tick();
    EXPECT_TRUE(arena.hasWon());
  }
}

TEST(SpecialStages, AnyOtherStageIsAFaultThatIsNamed) {
  Phone phone;
  phone.game().progress.current = {3, 5};
  EXPECT_THAT([&] { createSpecialStage(phone.game()); },
              testing::ThrowsMessage<std::logic_error>(testing::HasSubstr("3-5")));
}

TEST(SpecialStages, TheCountDownStaysWhereItIsPutFirstAndThenWhereEachTeardownPutsIt) {
  Phone phone(jetpackBossStage);
  // Belongs to the game and not to the visit, so the reference holds through clearStage and the
  // next main.
  Object& display = phone.game().special.stageTimerDisplay;
  const double first = display.x;
  phone.wait(1s);
  EXPECT_EQ(display.x, first);
  clearStage(phone.scene());
  const double tornDown = display.x;
  EXPECT_DOUBLE_EQ(tornDown, 0.6 * (screenWidth - display.width()));
  EXPECT_NE(tornDown, first);
  main(phone.scene());
  phone.wait(1s);
  EXPECT_EQ(display.x, tornDown);
}

TEST(SpecialStages, APauseStopsTheCountDown) {
  Arena<Stage> arena(jetpackBossStage);
  arena.wait(1s);
  arena.press("pause");
  arena.wait(3s);
  arena.press("resume");
  arena.wait(1s);
  // Two seconds of play are counted, 120 - 2 = 118; with the pause it would read 115.
  EXPECT_TRUE(arena.shows("118.0"));
}

TEST(SpecialStages, GapsShrinkAsTheStageGoesOn) {
  for (const auto& [stageTime, gap] : {std::pair(30s, 1000ms), std::pair(100s, 300ms)}) {
    Arena<Stage> arena(flyerPodBossStage);
    arena.skipTo(stageTime);
    // Starting the stamp at the present makes the stage wait out its real gap, which release would
    // skip. The accepted ranges, 965 to 1135 ms and 265 to 435 ms, do not overlap.
    const Millis start = arena.game().special.bossTimeLastFire = arena.game().now();
    ASSERT_TRUE(arena.waitUntil([&] { return arena.shows("fish.png"); }, 2s));
    EXPECT_NEAR((arena.game().now() - start).count(), (gap + 50ms).count(), 85);
  }
}

TEST(SpecialStages, LoadNothingDuringPlayAndLeaveNothingBehind) {
  for (const StageId id : playedStages()) {
    if (isOrdinary(id)) continue;
    SCOPED_TRACE(summaryImages(id));
    Phone phone(id);
    const auto leave = [&] {
      clearStage(phone.scene());
      phone.wait(4s);  // The banner and the floating numbers fade by themselves.
      return phone.engine().census();
    };
    // The baseline is taken after a first visit was torn down, so what is made once and kept does
    // not pass for a leftover.
    const Engine::Census before = leave();
    main(phone.scene());
    const std::set<PictureRef> loaded = phone.game().stage.pictures();
    // Late in the stage the gaps are short and much happens. The 8 seconds played end at about
    // 108, before the clock runs out.
    phone.game().clocks.timeStageStart -= 100s;
    // Damage is multiplied by this, so zero keeps the hero alive throughout.
    phone.game().tuning.armorFactor = 0;
    for (int i = 0; i < 8 * ticksPerSecond; ++i) {
      // Spreads the touches over x 170 to 469 and y 60 to 259 in a fixed order: the second falls
      // at (207, 83).
      const Point finger{170.0 + i * 37 % 300, 60.0 + i * 23 % 200};
      phone.touch(Phase::began, finger);
      phone.tick();
    }
    EXPECT_EQ(phone.game().stage.pictures(), loaded);
    EXPECT_EQ(leave(), before);
  }
}

}  // namespace
}  // namespace tumbra
