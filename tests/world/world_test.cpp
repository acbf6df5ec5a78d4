/*
 * Plays short scenes in a real stage and measures where objects are, when they vanish and what
 * they leave behind. Most tests start from RunningStage, release the one thing they need and let
 * the clock run; those that need the stage's own power-up drops or no particular stage use a bare
 * Phone. Positions are compared with tolerances, since objects move in whole ticks.
 */
#include <gmock/gmock.h>

#include "support/running_stage.hpp"
#include "world/load_file_names.hpp"

namespace tumbra {
namespace {

TEST(WorldTest, AScrollingPairCoversTheScreenAtEveryMomentBetweenTicks) {
  Phone phone;
  for (const Name image : {"egyptForeground3.png", "L5S1BG.png"}) {  // One of each width.
    const ScrollingPair pair = createScrollingPair(phone.game(), image, 0.2, 0);
    const double half = pair.first->width() / 2;
    for (int tick = 0; tick < 600; ++tick) {
      phone.tick();
      pair.scroll(33);
      for (const double blend : {0.0, 0.5, 0.99, 1.0}) {
        // When one picture is hidden, the visible one stands in for both, so it must then cover
        // the screen alone.
        const double a = (pair.first->isVisible ? pair.first : pair.second)->blendedPose(blend).x;
        const double b = (pair.second->isVisible ? pair.second : pair.first)->blendedPose(blend).x;
        ASSERT_LE(std::min(a, b) - half, 0) << tick;
        ASSERT_GE(std::max(a, b) + half, screenWidth) << tick;
        // The centres lie a whole number of half widths apart; with a width of 600, distances of
        // 0, 300 and 600 would pass. Other distances would show as a jump in the pattern.
        ASSERT_NEAR(std::remainder(a - b, half), 0, 1e-6) << tick;
      }
    }
  }
}

TEST(WorldTest, EachKindOfObjectPassesAtItsSpeedAndLeavesAtItsEdge) {
  const struct {
    Stream Layout::*stream;
    Handle<> Layers::*group;
    int code;
    double unitsPerSecond;
    double widthsBeyondEdge;
  } cases[] = {{&Layout::platforms, &Layers::platformGroup, 2, 100, 0.5},
               {&Layout::obstacles, &Layers::fgGroup, 1, 100, 0},
               {&Layout::enemies, &Layers::enemyGroup, 2, 200, 0},
               {&Layout::noPhyFGs, &Layers::noPhyFGGroup, 4, 100, 1},
               {&Layout::zeroGrounds, &Layers::zeroGroundGroup, 1, 120, 1}};
  RunningStage phone({1, 5});
  for (const auto& c : cases) {
    phone.release(c.stream, c.code, {90, 60});
    // The object just released is the last in its group.
    const Handle<> object = (phone.game().layers.*c.group)->each().back();
    phone.wait(300ms);
    // At 200 units a second, for example, 0.3 seconds take the object from 90 to 30.
    EXPECT_NEAR(object->x, 90 - 0.3 * c.unitsPerSecond, 0.2);
    ASSERT_TRUE(phone.waitUntil([&] { return !object; }, 5s));
    // The sum must lie between -7 and 0: the object goes once it has passed its edge, and not much
    // later.
    EXPECT_NEAR(object->x + c.widthsBeyondEdge * object->width(), -3.5, 3.5);
  }
}

TEST(WorldTest, AFlyerFromBeyondTheEdgeComesInAndHovers) {
  RunningStage phone;
  const Handle<> fly = phone.releaseEnemy(3, {540, 100});
  phone.wait(3s);
  EXPECT_NEAR(fly->x, 400, 100);
  EXPECT_NEAR(fly->y, 100, 70);
}

TEST(WorldTest, AFlyerDoesNotWanderOffTheTopOrIntoTheGround) {
  RunningStage phone;
  for (const double y : {5, 245}) {
    const Handle<> fly = phone.releaseEnemy(3, {470, y});
    for (int tick = 0; tick < 600 && fly->x > 200; ++tick, phone.tick()) {
      // The hero is healed on each round, so that he outlives a flight of up to 600 ticks.
      phone.game().hero.dudeHealth = 100;
      // This allows heights from -4 to 266, a little beyond the two starting heights.
      ASSERT_NEAR(fly->y, 131, 135);
    }
  }
}

TEST(WorldTest, AHeroWhoIsPushedBackComesHomeExactly) {
  RunningStage phone;
  Dude& dude = phone.combat.dude;
  dude.x = 90;
  phone.wait(1500ms);
  EXPECT_NEAR(dude.x, 120, 1e-3);
  phone.wait(1s);
  // From 90 he gets time to come back, but from 79 a single tick must put him at his place.
  dude.x = 79;
  phone.tick();
  EXPECT_EQ(dude.position(), (Point{120, 0}));
}

TEST(WorldTest, AnObstacleWhoseRowNamesNoDeathDiesWithoutOne) {
  for (const bool hasDeath : {true, false}) {
    SCOPED_TRACE(hasDeath);
    RunningStage phone;
    ForegroundRow row = loadFileNameTables({1, 4}, true).foregroundFN;
    if (!hasDeath) row.thirdMovingObject_sprite = nullIm;
    // The templates have to be replaced before the release, which makes its obstacle from them.
    createObstacleTemplates(phone.world, row);
    phone.release(&Layout::obstacles, 1, {400, 226});
    const Handle<> cactus = phone.game().layers.fgGroup->each().back();
    phone.touch(Phase::began, cactus->position());
    // RunningStage has put the last shot an hour ahead to keep the hero from firing; clearing it
    // lets the held touch shoot.
    phone.game().aim.timeLastShot = {};
    ASSERT_TRUE(phone.waitUntil([&] { return !cactus; }, 3s));
    EXPECT_THAT(phone.heard.effects, testing::Contains("explosion.wav"));
    // Only the picture depends on the row; the sound and the three collectables come either way.
    EXPECT_EQ(phone.shows("greenRedExplo.png"), hasDeath);
    EXPECT_EQ(phone.game().layers.collectableGroup->members().size(), 3U);
  }
}

TEST(WorldTest, ABombLeavesTheEnemiesInItsWayStanding) {
  RunningStage phone({2, 3});
  const Handle<> monkey = phone.releaseEnemy(1, {500, 239});
  phone.release(&Layout::zeroGrounds, 4, {533, 250});
  phone.wait(600ms);
  // The monkey has walked about 63 units to the left, and a push of more than one unit off that
  // course fails the test.
  EXPECT_LT(distance(monkey->position(), {436.7, 239.5}), 1);
}

TEST(WorldTest, FourPowerUpsDropInAStage) {
  // RunningStage would not do here, because it moves the drop times an hour away.
  Phone phone({1, 1});
  // With an empty layout, whatever turns up among the collectables is a drop.
  phone.stage<World>().layout = {};
  std::vector<Millis> drops;
  while (phone.game().stageTime() < 100s) {
    phone.tick();
    for (const Handle<>& item : phone.game().layers.collectableGroup->each()) {
      drops.push_back(phone.game().stageTime());
      // Removing the item keeps the next tick from counting it again.
      item->remove();
    }
  }
  ASSERT_EQ(drops.size(), 4U);
  EXPECT_GT(drops.front(), 15s);
  EXPECT_GT(drops.back(), 90s);
}

TEST(WorldTest, TheRiversFourthEnemyIsTwiceAsTough) {
  RunningStage phone({2, 3});
  // The second row names no enemy, so the fifth row gives the fourth that comes.
  Layout layout;
  for (int number = 1; number <= 6; ++number) {
    // All have time 0, but they come one after another, so the wait below must span several ticks.
    layout.enemies.entries.push_back({number, number == 2 ? 99 : 1, 0, {600, 230}});
  }
  phone.world.setLayout(layout, [](int, int, const std::string&) {});
  phone.wait(200ms);
  std::vector<double> healths;
  for (const auto& enemy : phone.game().layers.enemyGroup->each<Target>()) {
    healths.push_back(enemy->health);
  }
  EXPECT_THAT(healths, testing::ElementsAre(1, 1, 1, 2, 1));
}

}  // namespace
}  // namespace tumbra
