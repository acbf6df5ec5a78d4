/*
 * Starts each ordinary stage once for either hero and checks what its layout would release,
 * without playing it through. The stage must start with no other console lines than its two
 * headings, have a summary picture, and end its collectables with the finish marker. The names of
 * the released pictures gather in one set across the stages and heroes, and that set is finally
 * held against the drawings of fighters and creatures in the art folder.
 */
#include <gmock/gmock.h>

#include <set>

#include "engine/files.hpp"
#include "support/phone.hpp"
#include "world/world.hpp"

namespace tumbra {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

std::string pictureOf(const Look& look) {
  const auto* sprite = std::get_if<Sprite>(&look);
  // The file name loses its folder and extension here, so it can be compared both with "nullIm"
  // and with the names of the art sources.
  return (sprite != nullptr ? sprite->image() : std::get<Image>(look).picture)->file.stem();
}

/// The pictures of everything that the stage's layout releases, with their shots and remains.
std::set<std::string> picturesReleased(const World& world) {
  const Combat& combat = world.combat;
  const Layout& layout = world.layout;
  std::set<std::string> pictures;
  const auto add = [&](const Stream& stream, const auto& lookOf) {
    for (const LayoutEntry& entry : stream.entries) pictures.insert(pictureOf(lookOf(entry.code)));
  };
  add(layout.platforms, [&](int code) { return combat.platforms.row(code).image; });
  add(layout.obstacles, [&](int code) { return world.obstacles.row(code).image; });
  add(layout.collectables, [&](int code) { return combat.collectables.row(code).look; });
  add(layout.noPhyFGs, [&](int code) { return world.noPhyFGs.row(code); });
  add(layout.zeroGrounds, [&](int code) { return world.zeroGrounds.row(code); });
  add(layout.enemies, [&](int code) { return combat.enemy.row(code).look.value(); });
  add(layout.enemies, [&](int code) { return combat.enemy.row(code).remains; });
  add(layout.enemies, [&](int code) {
    // An index below 1 is read as row 1, so an enemy with index 0 still contributes that row's
    // picture.
    return combat.bullets.row(std::max(combat.enemy.row(code).bulletIndex, 1)).kind.look;
  });
  return pictures;
}

// Building a stage finds every picture and table that it can name, or throws.
TEST(ContentTest, EveryRunningStageIsWholeAndEndsInItsFinishMarker) {
  std::set<std::string> met;
  for (const StageId id : playedStages()) {
    if (!isOrdinary(id)) continue;
    for (const bool isKurt : {true, false}) {
      SCOPED_TRACE(testing::Message() << id.level << '-' << id.stage);
      Phone phone(id, {.saved = Progress{}, .isKurt = isKurt});
      // The match is exact: a third line, such as a reported layout fault, fails the test.
      EXPECT_THAT(phone.console, ElementsAre(StartsWith("Level: "), StartsWith("Stage: ")));
      EXPECT_NO_THROW(phone.game().stage.image(summaryImages(id)));

      const World& world = phone.stage<World>();
      const auto& collectables = world.layout.collectables.entries;
      // This has to stop the test, because back() on an empty list is undefined.
      ASSERT_FALSE(collectables.empty());
      EXPECT_EQ(world.combat.collectables.row(collectables.back().code).name, Item::finishStage);
      // The marker may come between 96,000 and 116,000.
      EXPECT_NEAR(collectables.back().time, 106'000, 10'000);
      const std::set<std::string> released = picturesReleased(world);
      EXPECT_FALSE(released.contains("nullIm")) << "something cannot be seen";
      // Both heroes feed the same set, so a picture that only one of them meets still counts.
      met.insert(released.begin(), released.end());
    }
  }

  const auto enemies = programDirectory() / "assets/../art/sheets";
  for (const char* family : {"fighters", "creatures"}) {
    for (const auto& source : std::filesystem::directory_iterator(enemies / family)) {
      const std::string name = source.path().stem();
      // Drawings with these names pass even though no ordinary stage releases them.
      const bool isElsewhere =
          name == "robot1Tank" || name.ends_with("Allien") || name.starts_with("spaceShip");
      EXPECT_TRUE(isElsewhere || met.contains(name)) << name << " is met in no stage";
    }
  }
}

}  // namespace
}  // namespace tumbra
