/*
 * Runs the whole bake on small drawings written to a temporary directory, then reads back the
 * tables, the pictures and the log. The fixture supplies one block and one clip that slides it,
 * and the tests add sheets or stills that refer to them. One test bakes two of the shipped sources
 * instead and compares the bytes with the shipped files. The last checks by itself how a looping
 * track moves between its keys.
 */
#include "bake/baker.hpp"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>

#include "bake/clip.hpp"
#include "bake/text.hpp"
#include "engine/files.hpp"
#include "engine/picture.hpp"
#include "support/temporary_directory.hpp"

namespace tumbra::bake {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class BakerTest : public testing::Test {
 protected:
  BakerTest() {
    write("cast/block.svg",
          svg(R"(<g id="block"><rect data-joint="body" width="10" height="6"/></g>)"));
    // The loop closes, so x goes from 0 to 20 in the first half and back to 0 in the second.
    write("clips/slide.xml", R"(<clip ease="linear"><joint name="body" x="0 20"/></clip>)");
  }

  static std::string svg(const std::string& content) {
    return R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20" viewBox="0 0 40 20")"
           R"( data-twin="true">)" +
           content + "</svg>";
  }

  void write(const std::string& file, const std::string& text) const {
    std::filesystem::create_directories((order.art / file).parent_path());
    std::ofstream(order.art / file) << text;
  }

  TemporaryDirectory folder;
  // Must stay below folder, whose path its initialisers use.
  Order order{.art = folder.path() / "art", .assets = folder.path() / "assets"};
  std::ostringstream log;
};

// In byte order the frames are w10, w11, w12, w8 and w9, and the sheet's settings count in that
// order. With a period of 4 the first three stand at 0, 1/4 and 1/2 of the loop, which puts the
// block at x 0, 10 and 20. The fourth repeats the second, and the fifth is empty.
TEST_F(BakerTest, PosesTrimsAndPacksAnAnimationAndGivesTheSameBytesAgain) {
  write("sheets/a/walk.svg",
        svg(R"(<metadata><sheet frames="w{8..12}.png" period="4" repeat="4:2" empty="5"/></metadata>
               <use href="../../cast/block.svg#block" y="3" data-clip="slide"/>)"));
  ASSERT_TRUE(bake(order, log)) << log.str();

  std::vector<std::string> frames;
  const auto table = nlohmann::json::parse(std::ifstream(order.assets / "sheets/walk.json"));
  for (const auto& frame : table["frames"]) {
    const auto& picture = frame["spriteColorRect"];
    frames.push_back(frame["name"].get<std::string>() + ' ' + picture["x"].dump() + ' ' +
                     picture["y"].dump() + ' ' + picture["width"].dump());
  }
  EXPECT_THAT(frames, ElementsAre("w10.png 0 3 10", "w11.png 10 3 10", "w12.png 20 3 10",
                                  "w8.png 10 3 10", "w9.png 0 0 0"));
  // Position alone would not show the repeat, as the clip also passes x 10 on its way back.
  EXPECT_EQ(table["frames"][3]["textureRect"], table["frames"][1]["textureRect"]);

  Pictures pictures;
  EXPECT_EQ(pictures.find(order.assets / "sheets/walk@2x.png")->size.width,
            2 * pictures.find(order.assets / "sheets/walk.png")->size.width);
  const auto before = readFile(order.assets / "sheets/walk.png");
  ASSERT_TRUE(bake(order, log));
  EXPECT_EQ(readFile(order.assets / "sheets/walk.png"), before);
}

TEST_F(BakerTest, ABadSourceIsNamedAndDoesNotStopTheGoodOnes) {
  write("stills/a/good.svg", svg(R"(<use href="../../cast/block.svg"/>)"));
  const std::pair<const char*, const char*> cases[] = {
      {"<g>", "mismatch"},
      {R"(<use href="../../cast/block.svg#nobody"/>)", "#nobody\" names nothing"},
      {R"(<use href="lost.svg"/>)", "lost.svg"},
      {R"(<g id="a"><use href="#a"/></g>)", "shows itself"},
      {R"(<g data-clip="dance"/>)", "dance.xml"},
  };
  for (const auto& [content, fault] : cases) {
    write("stills/a/bad.svg", svg(content));
    // Without this, a message from an earlier case could satisfy the check.
    log.str("");
    EXPECT_FALSE(bake(order, log));
    EXPECT_THAT(log.str(), testing::AllOf(HasSubstr("bad.svg: error: "), HasSubstr(fault)));
    // Removing the good picture proves that it was baked, and makes the next case bake it anew.
    EXPECT_TRUE(std::filesystem::remove(order.assets / "images/good.png"));
  }
}

// A size is refused below the picture's own or above the frame's: 5 is less than the height of 6,
// and 41 is more than the width of 40. The 10 asked of b1.png equals its width and passes.
TEST_F(BakerTest, ASizeThatAPictureCannotTakeIsNamed) {
  // The block is 10 by 6, in a frame of 40 by 20.
  const std::pair<const char*, const char*> cases[] = {
      {R"(least-height="5")", "least-height asks 5 of b1.png, whose picture is 6"},
      {R"(least-width="10 41")", "least-width asks 41 of b2.png"},
  };
  for (const auto& [setting, fault] : cases) {
    write("sheets/a/bad.svg", svg(std::string(R"(<metadata><sheet frames="b{1..2}.png" )") +
                                  setting + R"(/></metadata><use href="../../cast/block.svg"/>)"));
    log.str("");
    EXPECT_FALSE(bake(order, log));
    EXPECT_THAT(log.str(), testing::AllOf(HasSubstr("bad.svg: error: "), HasSubstr(fault)));
  }
}

TEST_F(BakerTest, TheShippedPicturesAreWhatTheirSourcesGive) {
  // Only the source directory changes. The output still goes to the temporary directory, so the
  // shipped files are not overwritten.
  order.art = std::filesystem::canonical(programDirectory() / "assets").parent_path() / "art";
  order.names = {"cactus1", "bat"};
  ASSERT_TRUE(bake(order, log)) << log.str();
  for (const char* file : {"sheets/bat.json", "sheets/bat@2x.png", "images/cactus1.png"}) {
    EXPECT_TRUE(readFile(order.assets / file) == readFile(programDirectory() / "assets" / file))
        << file;
  }
}

TEST(TrackTest, ASmoothLoopClosesAndNeverOvershootsItsKeys) {
  const Track track("0:0 .1:30 .6:40", Ease::smooth, true);
  EXPECT_EQ(toNumber(track.at(1.1)), 30);
  EXPECT_NEAR(toNumber(track.at(0.999)), 0, 0.01);
  // 20 give or take 20 is the range from 0 to 40, the lowest and highest keys.
  for (int i = 0; i < 100; ++i) EXPECT_NEAR(toNumber(track.at(i / 100.0)), 20, 20);
}

}  // namespace
}  // namespace tumbra::bake
