/*
 * Draws small scenes on a canvas and compares single pixels with the expected colours, so that
 * order, alpha, scaling, rotation, trimming and blending are judged by what is seen. Pictures are
 * painted by the engine itself into a temporary folder and then loaded back, which keeps the tests
 * free of image files of their own. Damaged and absent files are covered as well: the error has to
 * carry the file's name.
 */
#include <gmock/gmock.h>

#include <fstream>

#include "engine/canvas.hpp"
#include "engine/files.hpp"
#include "engine/rig.hpp"
#include "support/temporary_directory.hpp"

namespace tumbra {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

constexpr Color green{0, 255, 0};
constexpr Color blue{0, 0, 255};

// Allows each channel to be off by 3, for the rounding in drawing. The plus signs in the message
// turn the channels into ints, which print as numbers and not as characters.
MATCHER_P(Is, color, "") {
  *result_listener << +arg.red << ' ' << +arg.green << ' ' << +arg.blue;
  const auto near = [](int a, int b) { return std::abs(a - b) <= 3; };
  return near(arg.red, color.red) && near(arg.green, color.green) && near(arg.blue, color.blue);
}

class DrawingTest : public EngineTest {
 protected:
  // Draws anew for each question, so the answer reflects every change made since the last one. A
  // blend of 1 shows the state after the latest tick, 0.5 the state halfway there from the tick
  // before.
  Color at(int x, int y, double blend = 1) {
    canvas.draw(blend);
    return canvas.pixel(x, y);
  }

  /// A picture of 48 by 32 units, `left` in its left half and blue in its right.
  std::filesystem::path paint(const char* name, Color left, int density = 1) {
    // The two halves sit on the shared screen only while this scope lives; afterwards they are
    // gone and cannot cover what the test draws.
    Scope painter(engine);
    for (const auto& [x, color] : {std::pair(0.0, left), std::pair(240.0, blue)}) {
      painter.add(engine.screen(), Shape{{240, 320}},
                  {.at = {x, 0}, .anchor = anchor::topLeft, .color = color});
    }
    // The whole screen of 480 by 320 units is shrunk to the picture's size, so each half of 240
    // units becomes 24 pixels wide, or 48 at density 2.
    Canvas small(engine, 48 * density, 32 * density);
    small.draw();
    small.savePng(folder.path() / name);
    return folder.path() / name;
  }

  TemporaryDirectory folder;
  Canvas canvas{engine, 480, 320};
};

TEST_F(DrawingTest, LaterMembersCoverEarlierOnesAndGroupsPassOnTheirAlpha) {
  const Handle<> group = scope.add(engine.screen());
  const Handle<> first = square({100, 100}, 20, red);
  square({100, 100}, 20, green);
  EXPECT_THAT(at(100, 100), Is(green));
  first->toFront();
  EXPECT_THAT(at(100, 100), Is(red));
  // The group was added before both squares, so joining it moves the red square beneath the green
  // one.
  group->insert(first);
  EXPECT_THAT(at(100, 100), Is(green));
  group->toFront();
  // Half of red over half of green gives 128 and 127.
  group->alpha = 0.5;
  EXPECT_THAT(at(100, 100), Is(Color{128, 127, 0}));
  group->isVisible = false;
  EXPECT_THAT(at(100, 100), Is(green));
}

TEST_F(DrawingTest, APictureIsScaledMirroredAndTurnedAboutItsReferencePoint) {
  const Handle<> image = scope.add(engine.screen(), Image{scope.picture(paint("a.png", red))},
                                   {.at = {200, 100}, .scale = 2, .anchor = anchor::topLeft});
  EXPECT_THAT(at(203, 103), Is(red));
  EXPECT_THAT(at(293, 161), Is(blue));
  EXPECT_THAT(at(197, 103), Is(black));
  // The reference point at x = 200 stays put and the picture flips to its left: it now covers 104
  // to 200, with red next to 200 and blue at the far end.
  image->xScale = -2;
  EXPECT_THAT(at(197, 103), Is(red));
  EXPECT_THAT(at(107, 103), Is(blue));
  image->xScale = 2;
  // A quarter turn sends the picture's x axis down the screen, so red covers y from 100 to 148 and
  // blue from 148 to 196. The grey tint scales 255 down to 100.
  image->rotation = 90;
  image->color = {100, 100, 100};
  EXPECT_THAT(at(190, 110), Is(Color{100, 0, 0}));
  EXPECT_THAT(at(190, 190), Is(Color{0, 0, 100}));
}

TEST_F(DrawingTest, ATrimmedFrameKeepsItsPlaceAndTakesItsPixelsFromTheTwin) {
  paint("sheet@2x.png", green, 2);
  // Each row holds the trimmed part's place in the full frame, its place in the sheet, and the
  // full size. Centred on (200, 200), a frame of 100 starts at (150, 150), so the first part
  // covers 220 to 240 by 160 to 170. Its sheet pixels lie in the left half, which is red in the
  // plain sheet and green in the twin.
  const auto frames = std::make_shared<FrameTable>(FrameTable{
      {{70, 10, 20, 10}, {0, 0, 20, 10}, {100, 100}},
      {{0, 80, 10, 20}, {30, 0, 10, 20}, {100, 100}},
  });
  const Handle<> sprite = scope.add(
      engine.screen(), SpriteSet{"", scope.picture(paint("sheet.png", red)), frames, 2, 10ms},
      {.at = {200, 200}});
  EXPECT_THAT(at(222, 162), Is(green));
  EXPECT_THAT(at(200, 200), Is(black));
  EXPECT_EQ(sprite->width(), 20);
  EXPECT_TRUE(sprite->covers({222, 162}));
  EXPECT_FALSE(sprite->covers({200, 200}));
  tick();
  EXPECT_THAT(at(152, 248), Is(blue));
  EXPECT_THAT(at(222, 162), Is(black));
  EXPECT_EQ(sprite->width(), 10);
}

TEST_F(DrawingTest, CornersAreRoundedAndATextFillsItsBox) {
  scope.add(engine.screen(), circle(20), {.at = {50, 50}, .color = red});
  // This point is 17 from the centre and inside the radius of 20; the next is 17 off on both axes,
  // so about 24 away, and falls outside the circle though inside its square.
  EXPECT_THAT(at(50, 33), Is(red));
  EXPECT_THAT(at(33, 33), Is(black));
  scope.add(engine.screen(), engine.text("I", fontName, 100), {.at = {200, 100}, .color = green});
  EXPECT_THAT(at(200, 75), Is(green));
  EXPECT_THAT(at(200, 125), Is(green));
  EXPECT_THAT(at(200, 150), Is(black));
}

TEST_F(DrawingTest, ACaptureStaysAsTheScreenWas) {
  const Handle<> object = square({100, 100}, 20, red);
  scope.add(engine.screen(), engine.captureScreen(), {.at = screenCentre});
  object->remove();
  EXPECT_THAT(at(100, 100), Is(red));
}

TEST_F(DrawingTest, MovesAreBlendedBetweenTicksButJumpsAreNot) {
  const Handle<> runner = square({100, 50}, 4, red);
  const Handle<> jumper = square({100, 100}, 4, green);
  // Gives both squares a tick at their old places, from which a move can be blended. The blue
  // square below has no earlier place and must appear at once where it was made.
  tick();
  runner->x = 200;
  jumper->jumpTo({200, 100});
  square({200, 150}, 4, blue);
  EXPECT_THAT(at(150, 50, 0.5), Is(red));
  EXPECT_THAT(at(100, 100, 0.5), Is(green));
  EXPECT_THAT(at(200, 150, 0.5), Is(blue));
  EXPECT_THAT(at(200, 100), Is(green));
}

TEST_F(DrawingTest, AMissingOrDamagedFileIsNamed) {
  const auto names = [](const char* file) { return ThrowsMessage<ResourceError>(HasSubstr(file)); };
  EXPECT_THAT([&] { scope.image("nothing.png"); }, names("nothing.png"));
  EXPECT_THAT([&] { engine.audio.loadSound("nothing.wav"); }, names("nothing.wav"));
  std::ofstream(folder.path() / "words") << "These words are neither a picture nor a font.";
  EXPECT_THAT([&] { scope.picture(folder.path() / "words"); }, names("words"));
  EXPECT_THAT([&] { const Font font(folder.path() / "words"); }, names("words"));

  // Fifty bytes keep the PNG signature and the header with the size but cut off the pixels.
  // Loading therefore succeeds, and it is the drawing that has to name the file.
  std::filesystem::resize_file(paint("cut.png", red), 50);
  scope.add(engine.screen(), Image{scope.picture(folder.path() / "cut.png")});
  EXPECT_THAT([&] { canvas.draw(); }, names("cut.png"));
}

}  // namespace
}  // namespace tumbra
