// The roads from a summary or a pause into the menus, the strips and the credits.

#include <map>

#include "menus/onlooker.hpp"
#include "special/disarm.hpp"

namespace tumbra {
namespace {

// Only raises the flag; the tick lets the game itself notice the win and bring up the summary.
void win(Phone& phone) {
  phone.game().flags.isStageFinished = true;
  phone.tick();
}

void lose(Phone& phone) {
  phone.game().hero.dudeHealth = -1;
  phone.tick();
}

// Has the same signature as win and lose, so that all three fit in one table of endings.
void pause(Phone& phone) {
  phone.press("pause");
}

TEST(Roads, NextLeadsThroughEveryStripAndTipToTheCreditsAndOnToANewStage) {
  // Not const, because operator[] adds an empty list for a stage that has no entry. That is the
  // expectation for a stage without pictures, and also for {1, 1}, where the phone starts in play.
  std::map<StageId, Names> picturesBefore{
      {{1, 6}, {"challenge1tip.png"}}, {{2, 1}, stripOf(2)},
      {{2, 6}, {"challenge2tip.png"}}, {{3, 1}, stripOf(3)},
      {{3, 6}, {"challenge3tip.png"}}, {{4, 1}, stripOf(4)},
      {{5, 5}, {"challenge5tip.png"}}, {{5, 1}, stripOf(5)},
  };
  Phone phone(StageId{1, 1});
  for (const StageId stage : playedStages()) {
    SCOPED_TRACE(nameOf(stage));
    EXPECT_EQ(pageThrough(phone, stripBtnId), picturesBefore[stage]);
    expectPlaying(phone, stage);
    phone.game().progress.coinCount += 7;
    win(phone);
    phone.press("Next");
  }
  // The summary's button is "Next" and the one in the credits is "next"; the ids differ only in
  // case.
  EXPECT_EQ(pageThrough(phone, "next"), creditsFromHappyEnd);
  expectStartupScreen(phone);

  phone.press("missions");
  phone.press("1_2");
  expectPlaying(phone, {1, 2});
  win(phone);
  EXPECT_TRUE(phone.hasWon());
}

TEST(Roads, AfterTheCreditsTheLastStageTakesItsTapsAndIsWonAgain) {
  Phone phone(disarmBossStage);
  win(phone);
  phone.press("Next");
  EXPECT_EQ(pageThrough(phone, "next"), creditsFromHappyEnd);
  expectStartupScreen(phone);

  phone.press("missions");
  phone.press("5_5");
  // Clears the pictures before the last stage, since expectPlaying fails while the strip button is
  // there.
  pageThrough(phone, stripBtnId);
  expectPlaying(phone, disarmBossStage);
  auto& boss = phone.stage<DisarmBoss>();
  Object& card = boss.rightCard[0].cards.at(18);  // In reach; painted as the code asks.
  for (int code = 0; code < DisarmBoss::codesToWin; ++code) {
    for (const Handle<>& match : boss.matchCard) {
      // Takes the colour of the card asked for just before each tap, so every tap is a right
      // answer and one card object serves for all the codes.
      card.color = match->color;
      phone.tap(centreOf(card));
    }
  }
  phone.tick();
  EXPECT_TRUE(phone.hasWon());
}

// On the way in through Next, stage {2, 1} has a strip. Here expectPlaying follows the press
// directly and would fail on a strip button, so no page may come between.
TEST(Roads, RetryShowsNoPictures) {
  for (const StageId stage : {StageId{2, 1}, scorpionBossStage}) {
    Phone phone(stage);
    lose(phone);
    phone.press("retry");
    expectPlaying(phone, stage);
  }
}

TEST(Roads, MenuLeadsToTheStartupScreenWithTheCoinsEarnedAndContinueLeadsBack) {
  const std::map<std::string, void (*)(Phone&)> ends{
      {"win", win}, {"loss", lose}, {"pause", pause}};
  for (const StageId stage :
       {StageId{1, 2}, scorpionBossStage, officeBossStage, moonPodBossStage}) {
    for (const auto& [how, end] : ends) {
      SCOPED_TRACE(nameOf(stage) + " after a " + how);
      Phone phone(stage);
      // Set during the stage, so the start-up screen must show the current count and not the one
      // from the launch.
      phone.game().progress.coinCount = 77;
      end(phone);
      phone.press("mainMenu");
      expectStartupScreen(phone);
      EXPECT_TRUE(phone.shows("77"));

      phone.press("continue");
      // Which pictures appear differs from case to case, so this asks only that there are some.
      // After a win the road goes on to the following stage; after a loss or a pause it returns to
      // the same one.
      EXPECT_FALSE(pageThrough(phone, stripBtnId).empty());
      expectPlaying(phone, how == "win" ? following(stage) : stage);
    }
  }
}

TEST(Roads, NothingOfAStageShowsOrActsThroughTheScreensThatFollowIt) {
  Phone phone(scorpionBossStage, {.saved = Progress{.coinCount = 500}});
  // Keeps the position while the button still exists, so that the same spot can be tapped once
  // another screen covers it.
  const Point killAll = centreOf(phone.button("killAll"));
  win(phone);
  phone.press("Next");
  phone.tap(killAll);
  phone.tick();
  // "10.png" is the first picture of the second strip. Only its continue button may lie over it,
  // and the tap must have left the coins alone.
  EXPECT_EQ(shownOver(phone, "10.png"), Names{"buttonContinue.png"});
  EXPECT_EQ(phone.game().progress.coinCount, 500);

  pageThrough(phone, stripBtnId);
  pause(phone);
  phone.press("mainMenu");
  for (const char* screen : {"missions", "powerup", "credits"}) {
    phone.press(screen);
    phone.tick();
    const Names shown = phone.shown();
    // The list runs from back to front, so whatever comes before the backdrop is hidden by it, and
    // only the names from there on count.
    const auto backdrop = std::ranges::find_if(shown, [](const std::string& name) {
      return name.ends_with("Sum.png") || name == "powerupBackground.png" || name == "credits1.png";
    });
    // Must stop the test: with no backdrop the count below would run over an empty range and pass.
    ASSERT_NE(backdrop, shown.end());
    EXPECT_EQ(std::count(backdrop, shown.end(), "coindoubler.png"), 0) << screen;
    if (phone.button("mainMenu")) phone.press("mainMenu");
  }
}

}  // namespace
}  // namespace tumbra
