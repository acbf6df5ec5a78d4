/*
 * Builds the scenery behind a stage from a table of places and speeds, and moves it left step by
 * step. Levels 3 and 4 draw each parallax layer as a pair of leapfrogging copies; the other levels
 * use single pictures that leave the screen and come round again. `createBackground` fills one of
 * the two lists and leaves the other empty, so `scrollBackground` can run through both without
 * asking for the level.
 */
#include "world/background.hpp"

#include <algorithm>

namespace tumbra {
namespace {

// Where a layer stands and how fast it passes. A scrolling pair takes only the speed and the
// foot's y from here; its scale and x play no part.
struct LayerPlace {
  double scale;
  Point foot;  ///< The middle of its bottom edge.
  double speed;
};

struct Scenery {
  StageRange stages;
  std::array<LayerPlace, 4> layers;
  // The top edge of the far picture; -20 puts its uppermost 20 units above the screen.
  double farY = 0;
  double farSpeed = 0.005;
  Name overlay;
  std::optional<double> overlayY;  ///< Of its middle; without one its top is the screen's.
};

/// The city and the moon have a copy beside each layer, and start them all at x 0.
constexpr std::array<LayerPlace, 4> skyline(double y1, double y2, double y4 = 370,
                                            double haste = 1) {
  // `haste` touches the first two layers alone: a value of 2 gives them 0.06 and 0.1, and leaves
  // the others at 0.05 and 0.1.
  return {{{1, {0, y1}, 0.03 * haste},
           {1, {0, y2}, 0.05 * haste},
           {1, {0, 327}, 0.05},
           {1, {0, y4}, 0.1}}};
}

constexpr std::array<LayerPlace, 4> fleet(double speed1, double speed2, double speed4) {
  return {{{0.3, {400, 125}, speed1},
           {0.45, {160, 162}, speed2},
           {0.45, {260, 277}, 0.05},
           {0.7, {320, 220}, speed4}}};
}

// Its row has to stand before the one for 1-1 to 2-6, which holds these stages too and would
// otherwise be taken.
constexpr StageRange rainforest{{2, 2}, {2, 3}};

/// The first row that holds the stage applies.
constexpr auto sceneries = std::to_array<Scenery>({
    {.stages = rainforest,
     .layers = {{{1, {400, 235}, 0.03},
                 {1, {160, 252}, 0.05},
                 {1, {260, 277}, 0.05},
                 {1, {320, 260}, 0.1}}}},
    {.stages = {{1, 1}, {2, 6}},
     .layers = {{{0.3, {400, 235}, 0.03},
                 {0.45, {160, 272}, 0.05},
                 {0.45, {260, 277}, 0.05},
                 {0.7, {320, 320}, 0.1}}}},
    {.stages = {{3, 1}}, .layers = skyline(135, 322)},
    {.stages = {{3, 2}}, .layers = skyline(185, 237)},
    {.stages = {{3, 3}}, .layers = skyline(185, 237, 238)},
    {.stages = {{3, 4}}, .layers = skyline(185, 232), .overlay = "windowtint.png"},
    {.stages = {{4, 1}}, .layers = skyline(335, 367), .farY = -20},
    {.stages = {{4, 2}}, .layers = skyline(135, 322)},
    {.stages = {{4, 3}},
     .layers = skyline(315, 357),
     .farY = -20,
     .overlay = "windowtint.png",
     .overlayY = screenHeight / 3.1},
    {.stages = {{4, 4}},
     .layers = skyline(185, 232),
     .farY = -40,
     .overlay = "windowtint.png",
     .overlayY = 75},
    {.stages = {{4, 6}}, .layers = skyline(335, 367, 370, 2), .farY = -20, .farSpeed = 0.01},
    {.stages = {{5, 1}, {5, 2}}, .layers = fleet(0.09, 0.15, 0.1), .farSpeed = 0.015},
    {.stages = {{5, 3}},
     .layers = fleet(0.09, 0.15, 0.1),
     .farSpeed = 0.015,
     .overlay = "windowtintfull.png"},
    {.stages = {{5, 4}},
     .layers = fleet(0.009, 0.0255, 0.033),
     .farSpeed = 0.015,
     .overlay = "level5Stage4Floor.png"},
});

void addOverlay(Game& game, Name image, std::optional<double> y = {}) {
  game.stage.add(game.layers.backGroup, game.stage.image(image),
                 {.at = {0, y.value_or(0)}, .anchor = y ? anchor::left : anchor::topLeft});
}

/// With room to spare for the move of one tick.
bool spansScreen(const Object& copy) {
  constexpr double room = 20;
  const double half = copy.width() / 2;
  return copy.x - half < -room && copy.x + half > screenWidth + room;
}

/// Says whether `behind` had to jump.
bool leapfrog(Object& behind, const Object& ahead) {
  const double half = ahead.width() / 2;
  // Both copies move alike, so one that has jumped stays half a width ahead, give or take
  // rounding. Without this test it would jump again on each tick, and both copies would always be
  // drawn.
  const bool isThere = std::abs(ahead.x + half - behind.x) < 1;
  if (ahead.x - half >= 0 || isThere) return false;
  // With a picture 1000 wide, `ahead` at 499 has its left edge at -1, so `behind` lands at 999.
  // The copies then overlap by half, which is why the picture must repeat itself after half its
  // width.
  behind.jumpTo({ahead.x + half, behind.y});
  return true;
}

}  // namespace

void ScrollingPair::scroll(double milliseconds) const {
  first->x -= speed * milliseconds;
  second->x -= speed * milliseconds;
  bool hasJumped = leapfrog(first, second);
  // The call stands to the left of `||` so that it runs even if the first copy has just jumped.
  hasJumped = leapfrog(second, first) || hasJumped;
  // Most of the time one copy does it all, and drawing the other over it would only cost time.
  first->isVisible = hasJumped || !spansScreen(second);
  // The two cannot hide each other: were both left edges past x 0, one copy would have jumped, and
  // a jump keeps both visible for that tick.
  second->isVisible = hasJumped || !spansScreen(first);
}

ScrollingPair createScrollingPair(Game& game, Name image, double speed, double y, Point point) {
  const auto copy = [&](double x) {
    return game.stage.add(game.layers.backGroup, game.stage.image(image),
                          {.at = {x, y}, .anchor = point});
  };
  const Handle<> first = copy(0);
  // They are a whole width apart only until the first scroll: a second copy 1000 wide starts at
  // 1000, and is then drawn in to just under 500.
  return {first, copy(first->width()), speed};
}

void PassingImage::scroll(double milliseconds) const {
  image->x -= speed * milliseconds;
  const double width = image->width();
  // A picture 200 wide jumps from just below -200 to just below `screenWidth` + 200. Its left edge
  // is then some 100 units beyond the screen, so it does not pop into view.
  if (image->x + width < 0) image->jumpTo({image->x + screenWidth + 2 * width, image->y});
}

Background createBackground(Game& game, const BackgroundRow& row) {
  const StageId stage = game.progress.current;
  // Some row must hold the current stage, since the result of the search is dereferenced at once.
  const Scenery& scenery = *std::ranges::find_if(
      sceneries, [&](const Scenery& candidate) { return candidate.stages.contains(stage); });
  Background background{
      .bgImage = createScrollingPair(game, row.solid, scenery.farSpeed, scenery.farY, anchor::top)};

  // The index pairs each image with its place in `scenery.layers`, so the forth layer takes the
  // third place and the third layer, added last, takes the fourth.
  const std::array images{row.firstLayer, row.secondLayer, row.forthLayer, row.thirdLayer};
  for (std::size_t i = 0; i < images.size(); ++i) {
    const auto& [scale, foot, speed] = scenery.layers[i];
    if (stage.level == 3 || stage.level == 4) {
      background.pyramidsCpy.push_back(
          createScrollingPair(game, images[i], speed, foot.y, anchor::bottom));
    } else {
      background.pyramids.push_back(
          {game.stage.add(game.layers.backGroup, game.stage.image(images[i]),
                          {.at = foot, .scale = scale, .anchor = anchor::bottom}),
           speed});
    }
    // Mist hangs between the rows of trees.
    if (rainforest.contains(stage) && i < 2) addOverlay(game, "smog2.png");
  }

  if (!scenery.overlay.isNull()) addOverlay(game, scenery.overlay, scenery.overlayY);
  if (stage == spacePodBossStage) {
    background.ground =
        createScrollingPair(game, "insideShipFull.png", worldSpeed / 2, 0, anchor::top);
  }
  return background;
}

// The pace leaves the pairs and the ground at their own speed. In a step of 16 ms, a single
// picture of speed 0.05 moves 0.16 units at the running pace and 1.6 at the flying pace.
void scrollBackground(const Background& background, Millis step, ScrollPace pace) {
  const auto milliseconds = static_cast<double>(step.count());
  for (const ScrollingPair& layer : background.pyramidsCpy) layer.scroll(milliseconds);
  for (const PassingImage& layer : background.pyramids) layer.scroll(milliseconds * pace.layers);
  background.bgImage.scroll(milliseconds * pace.far);
  background.ground.scroll(milliseconds);
}

}  // namespace tumbra
