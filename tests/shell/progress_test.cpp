/*
 * Checks what the game makes of score, health and coins: levels, HUD, low-health warning, the
 * outcome of a stage and the kill-all button. The tests write the values straight into the game,
 * let the phone run so that the game notices them, and then read its state, the screen and the
 * sounds heard.
 */
#include "shell/progress.hpp"

#include <gmock/gmock.h>

#include "engine/files.hpp"
#include "support/running_stage.hpp"

namespace tumbra {
namespace {

using testing::ElementsAre;

TEST(ProgressTest, EachThresholdBringsALevelWithItsHealthAndPower) {
  const struct {
    double threshold;
    double maxHealth;
    double power;
  } levels[] = {{200.855, 150, 1.15}, {545.982, 200, 1.3},    {1484.132, 250, 1.45},
                {4034.288, 300, 1.6}, {10966.332, 415, 1.75}, {29809.580, 480, 1.9}};
  RunningStage phone;
  HeroState& hero = phone.game().hero;
  // The rows build on each other: `level` is raised in the check below, and each row starts from
  // the maximum health that the row before has set.
  for (int level = 1; const auto& [threshold, maxHealth, power] : levels) {
    const double oldMaximum = hero.maxHealth;
    hero.dudeHealth = 60;
    // Tries both sides of the threshold: 200.854 leaves the hero at level 1, and 200.856 lifts him
    // to 2.
    hero.score = threshold - 0.001;
    phone.wait(100ms);
    EXPECT_EQ(phone.game().progress.dudeLevel, level);
    hero.score = threshold + 0.001;
    phone.wait(100ms);
    EXPECT_EQ(phone.game().progress.dudeLevel, ++level);
    // A new level heals only up to the old maximum. In the second row 60 becomes 150, although the
    // maximum is then 200.
    EXPECT_EQ(hero.dudeHealth, oldMaximum);
    EXPECT_EQ(hero.maxHealth, maxHealth);
    EXPECT_DOUBLE_EQ(hero.shotPowerFactor, power);
  }
  EXPECT_EQ(std::ranges::count(phone.heard.effects, "whistle.wav"), 6);
  EXPECT_TRUE(phone.shows("shine.png"));
  phone.wait(2s);
  EXPECT_FALSE(phone.shows("shine.png"));
}

TEST(ProgressTest, TheHudShowsWholeNumbersAndKeepsItsBarsInTheirFrames) {
  RunningStage phone;
  Game& game = phone.game();
  game.hero.dudeHealth = 57.8;
  game.hero.score = 100.9;
  game.progress.coinCount = 1234;
  phone.tick();
  for (const char* text : {"57", "100", "1234"}) EXPECT_TRUE(phone.shows(text)) << text;
  EXPECT_NEAR(game.hud.healthBar->width(), 57.8, 1e-9);
  // The bar is 100 wide when full, and 100.9 of the 200.855 points for the first level make 50.2.
  EXPECT_NEAR(game.hud.xpBar->width(), 50.2, 0.1);
  // Passes the first four thresholds at once, which must not push the bar out of its frame.
  game.hero.score = 5000;
  phone.tick();
  EXPECT_EQ(game.hud.xpBar->width(), 100);
}

TEST(ProgressTest, TheLowHealthWarningComesBelowAFifthAndGoesAboveAQuarter) {
  RunningStage phone;
  // The order matters: 25 shows the warning only because 19.9 has brought it up, while 20 on the
  // way down does not yet.
  for (const auto& [health, isShown] :
       {std::pair(20.0, false), {19.9, true}, {25, true}, {25.1, false}, {0, true}}) {
    phone.game().hero.dudeHealth = health;
    phone.tick();
    EXPECT_EQ(phone.shows("lowHealth.png"), isShown) << health;
  }
  // The last health tried was 0, and only less than that loses the stage.
  EXPECT_FALSE(phone.hasLost());
}

TEST(ProgressTest, AStagesEndUnlocksHardensAndSoundsByItsOutcome) {
  const struct {
    bool isFinished;
    bool isDudeDead;
    double health;
    bool isShownAsWon;
    bool unlocks;
    std::vector<std::string> sounds;
  } cases[] = {{true, false, 50, true, true, {"cheering.wav"}},
               {false, false, -1, false, false, {"cry.wav"}},
               {true, true, 50, false, false, {"cry.wav"}},
               {true, false, -1, false, true, {"cheering.wav", "cry.wav"}}};
  // The last case finishes the stage with health below zero: the next stage is unlocked and both
  // sounds play, yet the summary says lost.
  for (const auto& c : cases) {
    RunningStage phone({3, 4});
    Game& game = phone.game();
    game.flags.isStageFinished = c.isFinished;
    game.flags.isDudeDead = c.isDudeDead;
    game.hero.dudeHealth = c.health;
    phone.tick();

    // Whatever a shot in flight does now, the outcome stands.
    game.hero.dudeHealth = -1;
    game.flags.isStageFinished = true;
    phone.wait(1100ms);
    EXPECT_EQ(phone.hasWon(), c.isShownAsWon);
    EXPECT_EQ(std::ranges::count(phone.shown(), "STAGE SCORE"), 1);
    EXPECT_EQ(game.progress.highest, (StageId{3, c.unlocks ? 6 : 4}));
    EXPECT_EQ(game.hero.enemyHealthFactor, c.unlocks ? 4.5 : 1);
    EXPECT_EQ(phone.heard.effects, c.sounds);
  }
}

TEST(ProgressTest, TheSummarySavesTheStageThatAWinUnlocks) {
  RunningStage phone({3, 4});
  phone.game().flags.isStageFinished = true;
  phone.tick();
  ASSERT_LT(phone.game().now(), 15s);  // Before the first autosave could write it.
  // Level and stage are each padded to three characters and end in a line feed, which makes the
  // eight compared here.
  EXPECT_EQ(readFile(phone.documents.path() / "stats")->substr(0, 8), "3  \n6  \n");
}

TEST(KillAllTest, CostsAHundredCoinsInPlayAndEarnsTheHealthThatIsLeft) {
  RunningStage phone;
  Game& game = phone.game();
  phone.releaseEnemy(9, {450, 226});
  phone.releaseEnemy(1, {400, 226})->health = -4;
  // Enough for one blast only: the first press leaves 99, so the second does nothing and a single
  // explosion is heard.
  game.progress.coinCount = 199;
  phone.press("killAll");
  phone.press("killAll");
  EXPECT_EQ(game.hero.score, 3);
  EXPECT_EQ(game.progress.coinCount, 99);
  EXPECT_THAT(phone.heard.effects, ElementsAre("flameExplosion.wav"));

  // Exactly the price, so it is the pause and then the finished stage that must keep these presses
  // from costing anything.
  game.progress.coinCount = 100;
  phone.press("pause");
  phone.press("killAll");
  phone.press("resume");
  game.flags.isStageFinished = true;
  phone.tick();
  phone.press("killAll");
  EXPECT_EQ(game.progress.coinCount, 100);
}

}  // namespace
}  // namespace tumbra
