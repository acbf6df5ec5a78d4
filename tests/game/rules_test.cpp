/*
 * Fixes three plain rules of the game: the order of the stages, the collision masks, and how
 * points are written on the screen. The first two are compared with complete tables, so a change
 * to either shows up here.
 */
#include "game/rules.hpp"

#include <gtest/gtest.h>

#include "support/phone.hpp"

namespace tumbra {
namespace {

TEST(RulesTest, TheStagesFollowOneAnotherAndSkipWhatIsNotPlayed) {
  std::string order;
  for (const StageId id : playedStages()) {
    // Writes level and stage as two digits, and an exclamation mark after a stage that is not
    // ordinary. Stages 35 and 45 are left out.
    order += std::to_string(id.level * 10 + id.stage) + (isOrdinary(id) ? " " : "! ");
  }
  EXPECT_EQ(order,
            "11 12 13 14 15 16! 21 22 23 24 25 26! 31 32 33 34 36! 41 42 43 44 46! "
            "51 52! 53! 54! 55! ");
}

TEST(RulesTest, TheListOfContactsGivesEachFilterItsMask) {
  // A mask is a sum of category bits, as 356 = 256 + 64 + 32 + 4.
  const std::pair<Filter, int> cases[] = {{bulletFilter, 356},     {groundEnemyFilter, 210},
                                          {deadFilter, 152},       {groundFilter, 1516},
                                          {obstacleFilter, 1266},  {dudeFilter, 1974},
                                          {platformFilter, 1148},  {airEnemyFilter, 82},
                                          {enemyBulletFilter, 64}, {collectableFilter, 1264}};
  for (const auto& [filter, mask] : cases) EXPECT_EQ(filter.mask, mask) << filter.category;
}

TEST(RulesTest, PointsAreShownToATenthAndFloatForASecond) {
  Phone phone;
  const std::size_t before = phone.shown().size();
  for (const double amount : {12.0, 3.46, -7.26, 0.04, -0.04}) {
    displayPoints(phone.game(), {200, 150}, amount);
  }
  // Five amounts give three texts, because 0.04 and -0.04 round to zero and show nothing. A loss
  // is written without "xp".
  EXPECT_EQ(phone.shown().size(), before + 3);
  for (const char* text : {"12xp", "3.5xp", "-7.3"}) EXPECT_TRUE(phone.shows(text)) << text;
  phone.wait(1s);
  EXPECT_FALSE(phone.shows("12xp"));
}

}  // namespace
}  // namespace tumbra
