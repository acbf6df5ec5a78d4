/*
 * Follows a stage through its end, its pause and its removal, and checks what carries over to the
 * next one and what must not. The tests force an end by setting a flag or by pushing the health
 * below zero, and then let time pass so that the game acts on it. Later tests compare counts of
 * what the engine holds before and after stages to find anything left behind. The last two cover
 * the back key and play with the sound off.
 */
#include "shell/stage_flow.hpp"

#include <gmock/gmock.h>
#include <malloc.h>

#include <ranges>

#include "combat/collectables.hpp"
#include "special/alien_bomb.hpp"
#include "special/flyer_pod.hpp"
#include "special/jetpack.hpp"
#include "special/pod.hpp"
#include "support/running_stage.hpp"

namespace tumbra {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(SummaryTest, ShowsTheStagesGainsAndLeadsOnBackOrAgain) {
  Phone phone({1, 2}, {.saved = Progress{.highest = {3, 4}, .bestScore = 50, .coinCount = 500}});
  Game& game = phone.game();
  const auto finishAndPress = [&](const char* id) {
    game.flags.isStageFinished = true;
    // The summary appears in this tick; its buttons cannot be pressed before.
    phone.tick();
    phone.press(id);
    EXPECT_FALSE(phone.shows("STAGE SCORE"));
  };
  // The summary shows the stage's gains and not the totals: 100 of the 500 coins spent read as
  // -100, and 17.9 points as 17.
  phone.press("killAll");
  game.hero.score += 17.9;
  game.flags.isStageFinished = true;
  phone.tick();
  for (const char* shown : {"L1S2Sum.png", "-100", "17"}) EXPECT_TRUE(phone.shows(shown)) << shown;
  EXPECT_FALSE(phone.button("pause"));

  finishAndPress("retry");
  EXPECT_EQ(game.progress.current, (StageId{1, 2}));
  finishAndPress("Next");
  EXPECT_TRUE(phone.shows("mission 1, stage 3"));
  finishAndPress("mainMenu");
  EXPECT_TRUE(phone.button("continue"));
  // Playing early stages again must not take back what was unlocked.
  EXPECT_EQ(game.progress.highest, (StageId{3, 4}));
  // The match is exact, so no loop is started a second time on the way through retry, next stage
  // and menu.
  EXPECT_THAT(phone.heard.loopsStarted, ElementsAre("musicL1S1.mp3", "wind.wav", "jungle.mp3"));
}

TEST(SummaryTest, AfterAWaitAtTheSummaryARetriedStagesSceneryKeepsItsPaceFromItsFirstFrame) {
  using Scenery = ScrollingPair (*)(Phone&);
  // Each stage type keeps its scenery in a member of its own, so each case brings a function to
  // fetch it.
  const std::pair<StageId, Scenery> cases[] = {
      {{1, 1}, [](Phone& p) { return p.stage<World>().background.bgImage; }},
      {jetpackBossStage, [](Phone& p) { return p.stage<JetpackBoss>().ground; }},
      {flyerPodBossStage, [](Phone& p) { return p.stage<FlyerPodBoss>().background.bgImage; }},
      {moonPodBossStage, [](Phone& p) { return p.stage<PodBoss>().background.bgImage; }},
      {alienBombBossStage, [](Phone& p) { return p.stage<AlienBombBoss>().background.bgImage; }},
  };
  for (const auto& [stage, scenery] : cases) {
    SCOPED_TRACE(summaryImages(stage));
    Phone phone(stage);
    phone.wait(1s);
    phone.game().hero.dudeHealth = -1;
    phone.tick();
    // If the new stage's first frame counted this wait, its step would be far longer than the
    // second.
    phone.wait(10s);
    phone.press("retry");
    // Fetched after the retry, so that the pictures measured are those of the new stage.
    const ScrollingPair pair = scenery(phone);
    const auto stepOfOneFrame = [&] {
      const double before = pair.first->x;
      phone.tick();
      // A picture that wraps jumps by whole widths. With a width of 480, going from 2 to 477 gives
      // -475, and the remainder is the true step of 5.
      return std::remainder(before - pair.first->x, pair.first->width());  // Less any leapfrog.
    };
    const double first = stepOfOneFrame();
    const double second = stepOfOneFrame();
    EXPECT_GT(second, 0);
    EXPECT_NEAR(first, second, 0.05 * second);  // Ticks take 33 or 34 ms.
  }
}

TEST(PauseTest, StopsTheWorldItsClockAndTheMusicUntilResume) {
  RunningStage phone;
  const Handle<> soldier = phone.releaseEnemy(1, {400, 226});
  const Millis played = phone.game().stageTime();
  // This finger is never lifted, yet the hero must not be aiming after the pause.
  phone.touch(Phase::began, {400, 100}, 1);
  phone.press("pause");
  phone.wait(10s);
  EXPECT_TRUE(phone.shows("--PAUSE--"));
  EXPECT_FALSE(phone.button("jump"));
  EXPECT_THAT(phone.heard.pausedChannels, ElementsAre(1, 2, 3));

  phone.press("resume");
  // The ten seconds of pause do not count as stage time.
  EXPECT_EQ(phone.game().stageTime(), played);
  phone.tick();
  // One tick's walk of about 3.3 units from 400, and nothing for the time spent paused.
  EXPECT_NEAR(soldier->x, 396.7, 0.2);
  EXPECT_FALSE(phone.game().aim.isAiming);
  EXPECT_TRUE(phone.button("jump"));
  EXPECT_THAT(phone.heard.pausedChannels, IsEmpty());
}

/// Where a picture is seen, at the front of `list` or of the frozen screen that covers it.
std::optional<Point> seenAt(const DrawList& list, std::string_view picture) {
  // Later items are drawn over earlier ones, so the search runs from the front. A frozen screen
  // ends it, whether or not it holds the picture, because it covers what lies behind.
  for (const DrawItem& item : std::views::reverse(list.items)) {
    if (const auto* capture = std::get_if<Capture>(&item.content)) {
      return seenAt(*capture->screen, picture);
    }
    const auto* region = std::get_if<Region>(&item.content);
    if (region != nullptr && region->picture->file.filename() == picture) {
      return Point{item.pose.x, item.pose.y};
    }
  }
  return std::nullopt;
}

TEST(PauseTest, NoPictureAfterResumeShowsWhatThePauseLetDrift) {
  Phone phone(jetpackBossStage);
  phone.wait(500ms);
  const auto seen = [&](double blend) {
    const DrawList list = phone.engine().drawList(blend);
    return std::pair{seenAt(list, "dudeFight.png").value(), seenAt(list, "weapon1_c.png").value()};
  };
  const auto [hero, gun] = seen(1);
  phone.press("pause");
  phone.wait(10s);
  // Shows that there is a drift to hide; without it the checks below would prove nothing.
  EXPECT_GT(phone.stage<JetpackBoss>().hero.dudeFight->y, hero.y + 50);  // It fell.

  phone.press("resume");
  // The first round checks the screen before any tick has passed since the resume, where a drifted
  // picture would show first.
  for (int tick = 0; tick < 3; ++tick, phone.tick()) {
    for (const double blend : {0.0, 0.5, 1.0}) {
      SCOPED_TRACE(testing::Message() << tick << " ticks, " << blend);
      const auto [heroNow, gunNow] = seen(blend);
      EXPECT_NEAR(heroNow.y, hero.y, 1e-9);
      EXPECT_NEAR(gunNow.y - heroNow.y, gun.y - hero.y, 1);  // The shoulder rises as it breathes.
    }
  }

  // Paused again before the stage has shown, it stays frozen.
  phone.press("pause");
  phone.press("resume");
  phone.press("pause");
  phone.wait(10s);
  EXPECT_NEAR(seen(1).first.y, hero.y, 1e-9);
}

TEST(PauseTest, AnEndDuringAPauseWaitsForResumeAndIsDroppedByMenu) {
  for (const std::string id : {"resume", "mainMenu"}) {
    RunningStage phone;
    phone.game().progress.coinCount = 12;
    phone.press("pause");
    // The stage is lost during the pause, but that takes effect only on resume, even though the
    // health is above zero again by then. Going to the menu drops it.
    phone.game().hero.dudeHealth = -1;
    phone.wait(1s);
    EXPECT_FALSE(phone.hasLost());
    phone.game().hero.dudeHealth = 24;  // A health pick-up comes too late.
    phone.press(id);
    phone.wait(1s);
    EXPECT_EQ(phone.hasLost(), id == "resume");
    EXPECT_EQ(phone.game().progress.coinCount, 12) << "before the first autosave";
  }
}

TEST(TeardownTest, ARideAndAMagnetDoNotOutliveTheirStage) {
  RunningStage phone;
  phone.give(7);
  releaseCollectable(phone.combat, phone.combat.powerUps.row(1), phone.combat.dude->position());
  phone.wait(4s);
  retryStage(phone.scene());
  EXPECT_FALSE(phone.shows("riddingCamel.png"));
  // This sprite is kept with the game's preloaded pictures and not with the stage, so removing the
  // stage does not by itself hide it.
  EXPECT_FALSE(phone.game().preloaded.magnetSprite->isVisible);

  // The combat has to be fetched again, because the retry has put a new stage in place of the old.
  Combat& combat = phone.stage<World>().combat;
  releaseCollectable(combat, combat.powerUps.row(1), combat.dude->position());
  phone.wait(4s);
  // The same pick-up and wait do bring the magnet out, so its absence above was the retry's work.
  EXPECT_TRUE(phone.game().preloaded.magnetSprite->isVisible);
}

TEST(TeardownTest, NoStageLeavesAnythingBehindOrAsksForAPictureDuringPlay) {
  Phone phone(jetpackBossStage);  // It makes the count-down text, which stays.
  Game& game = phone.game();
  const auto remainder = [&] {
    // The wait lets whatever is still running after the clearing come to its end before the count.
    clearStage(phone.scene());
    phone.wait(4s);
    return phone.engine().census();
  };
  const Engine::Census empty = remainder();
  for (const StageId stage : playedStages()) {
    SCOPED_TRACE(testing::Message() << stage.level << '-' << stage.stage);
    game.progress.current = stage;
    main(phone.scene());
    // Taken once the stage has started. A higher number after play would mean that a picture was
    // asked for in the middle of it.
    const std::size_t pictures = game.stage.pictures().size();
    Random& random = phone.engine().random;
    // Up to 40 s of touches at random places. The health is refilled each time so that the hero
    // lasts, and a stage that ends by itself stops the loop.
    for (int i = 0; i < 200; ++i) {
      const Point finger{1.0 * random(0, 480), 1.0 * random(45, 250)};
      phone.touch(Phase::began, finger);
      phone.wait(200ms);
      phone.touch(Phase::ended, finger);
      game.hero.dudeHealth = game.hero.maxHealth;
      if (!game.flags.isStageInPlay) break;
    }
    EXPECT_EQ(game.stage.pictures().size(), pictures);
    EXPECT_EQ(remainder(), empty);
  }
}

TEST(TeardownTest, AHundredRetriesHoldNoMoreThanOne) {
  for (const StageId stage : {StageId{2, 3}, scorpionBossStage, disarmBossStage}) {
    SCOPED_TRACE(testing::Message() << stage.level << '-' << stage.stage);
    Phone phone(stage);
    const auto holdingsAfterRetry = [&] {
      phone.wait(4s);
      phone.game().hero.dudeHealth = -1;
      phone.wait(4s);  // For the last shots and their floating numbers.
      phone.press("retry");
      // The phone's own logs grow with every retry and would pass for a leak in the heap figure.
      phone.console.clear();
      phone.heard = {};
      return std::pair(phone.engine().census(), static_cast<double>(mallinfo2().uordblks));
    };
    // The first retry sets the measure, so that what is loaded once and kept does not count as
    // growth.
    const auto [census, bytes] = holdingsAfterRetry();
    // Retries 2 to 99; with the one before and the one after, that makes a hundred.
    for (int retry = 2; retry < 100; ++retry) holdingsAfterRetry();
    const auto [lastCensus, lastBytes] = holdingsAfterRetry();
    EXPECT_EQ(lastCensus, census);
    // Only growth is a leak. The heap may hold less after the last retry than after the first.
    EXPECT_LT(lastBytes - bytes, 64 << 10) << "beyond what the allocator keeps for reuse";
  }
}

TEST(BackKeyTest, AsksBeforeItEndsTheApp) {
  Phone phone;
  // Cancel has to come first, as the same phone must still be running for the second question.
  for (const std::string answer : {"Cancel", "OK"}) {
    phone.back();
    EXPECT_TRUE(phone.shows("Exit Tumbra?"));
    phone.press(answer);
    EXPECT_EQ(phone.engine().isExiting(), answer == "OK");
  }
}

TEST(SoundTest, NothingPlaysWhileTheSoundIsOff) {
  Phone phone;
  phone.game().sounds.isSoundOn = false;
  // Starts the stage after the switch is off, so its opening sounds and music are covered too.
  main(phone.scene());
  phone.press("pause");
  phone.press("resume");
  phone.tick();
  EXPECT_THAT(phone.heard.effects, IsEmpty());
  EXPECT_THAT(phone.heard.loopsStarted, IsEmpty());
  // With the sound on, a resume empties this list; here the channels stay paused.
  EXPECT_THAT(phone.heard.pausedChannels, ElementsAre(1, 2, 3));
}

}  // namespace
}  // namespace tumbra
