/*
 * Drives the mission menu on a simulated phone and checks it against one table that ties each
 * button id to its stage and to the pictures shown on the way there. The tests start from a saved
 * furthest stage or from a stage just won, open the menu, and then look at which buttons exist and
 * where a press ends up.
 */
#include "menus/onlooker.hpp"

namespace tumbra {
namespace {

struct Route {
  const char* id;
  StageId stage;
  Names pictures;
};

// The second digit of an id is the place in the row, not the stage number: "3_5" opens stage {3,
// 6} and "4_5" opens {4, 6}. A route without pictures leads straight into play.
std::vector<Route> routes() {
  // clang-format off
  return {
      {"1_1", {1, 1}, stripOf(1)}, {"1_2", {1, 2}}, {"1_3", {1, 3}}, {"1_4", {1, 4}},
      {"1_5", {1, 5}}, {"1_6", {1, 6}, {"challenge1tip.png"}},
      {"2_1", {2, 1}, stripOf(2)}, {"2_2", {2, 2}}, {"2_3", {2, 3}}, {"2_4", {2, 4}},
      {"2_5", {2, 5}}, {"2_6", {2, 6}, {"challenge2tip.png"}},
      {"3_1", {3, 1}, stripOf(3)}, {"3_2", {3, 2}}, {"3_3", {3, 3}}, {"3_4", {3, 4}},
      {"3_5", {3, 6}, {"challenge3tip.png"}},
      {"4_1", {4, 1}, stripOf(4)}, {"4_2", {4, 2}}, {"4_3", {4, 3}}, {"4_4", {4, 4}},
      {"4_5", {4, 6}},
      {"5_1", {5, 1}, stripOf(5)}, {"5_2", {5, 2}}, {"5_3", {5, 3}}, {"5_4", {5, 4}},
      {"5_5", {5, 5}, {"challenge5tip.png"}},
  };
  // clang-format on
}

TEST(MissionMenu, EveryStageHasATileAndThoseUpToTheFurthestHaveAButton) {
  const std::vector<std::pair<StageId, std::string>> lastOpen{
      {{1, 1}, "1_1"}, {{2, 6}, "2_6"}, {{3, 4}, "3_4"},
      {{3, 6}, "3_5"}, {{4, 1}, "4_1"}, {creditsStage, "5_5"},
  };
  for (const auto& [furthest, last] : lastOpen) {
    SCOPED_TRACE(nameOf(furthest));
    Phone phone({.saved = Progress{.highest = furthest}});
    phone.press("missions");
    const Names shown = phone.shown();
    for (const Route& route : routes()) {
      // Compares as text, which gives the right order because every id is digit, underscore,
      // digit. With "3_5" as the last open one, "3_4" has a button and "4_1" has none.
      EXPECT_EQ(static_cast<bool>(phone.button(route.id)), route.id <= last) << route.id;
      // The tile is expected whether or not its button is open; "3_5" becomes "3-5.png".
      EXPECT_THAT(shown, testing::Contains(std::string{route.id[0], '-', route.id[2]} + ".png"));
    }
  }
}

TEST(MissionMenu, EveryButtonLeadsToItsStage) {
  for (const auto& [id, stage, pictures] : routes()) {
    SCOPED_TRACE(id);
    Phone phone({.saved = Progress{.highest = creditsStage}});
    phone.press("missions");
    phone.press(id);
    // Without a strip button pageThrough returns an empty list at once, which equals the empty
    // pictures of a plain route.
    EXPECT_EQ(pageThrough(phone, stripBtnId), pictures);
    expectPlaying(phone, stage);
  }
}

TEST(MissionMenu, AClosedTileDoesNothingAndTheCornerButtonLeadsBack) {
  Phone phone;
  phone.press("missions");
  phone.tap({screenWidth * 2 / 7, screenHeight / 6});
  EXPECT_FALSE(phone.game().flags.isStageInPlay);
  phone.press("mainMenu");
  expectStartupScreen(phone);
}

TEST(MissionMenu, AWinOpensTheNextButton) {
  // Winning {3, 4} must open {3, 6}, the next stage in the table, and nothing beyond it.
  Phone phone(StageId{3, 4});
  phone.game().flags.isStageFinished = true;
  phone.tick();
  phone.press("mainMenu");
  phone.press("missions");
  EXPECT_TRUE(phone.button("3_5"));
  EXPECT_FALSE(phone.button("4_1"));
}

}  // namespace
}  // namespace tumbra
