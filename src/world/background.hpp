#pragma once

#include <vector>

#include "game/game.hpp"

namespace tumbra {

/// Two copies of one picture that leapfrog by half its width, and so cover the screen for ever.
struct ScrollingPair {
  Handle<> first;
  Handle<> second;
  double speed = 0;  ///< Content units a millisecond.

  void scroll(double milliseconds) const;
};

/// A pair side by side in the back layer, the first centred on x 0, both with `point` at `y`.
ScrollingPair createScrollingPair(Game& game, Name image, double speed, double y,
                                  Point point = anchor::centre);

/// One picture that comes round again some time after it has left the screen.
struct PassingImage {
  Handle<> image;
  double speed = 0;

  void scroll(double milliseconds) const;
};

struct Background {
  ScrollingPair bgImage;
  std::vector<PassingImage> pyramids;      ///< The parallax layers...
  std::vector<ScrollingPair> pyramidsCpy;  ///< ...or, in the city and on the moon, these.
  ScrollingPair ground;  ///< The strips that pass with the world, where the stage has its own.
};

/// The far background, the parallax layers and the overlays of the current stage.
Background createBackground(Game& game, const BackgroundRow& row);

/// How many times their own speed the far background and the single layers move.
struct ScrollPace {
  double far;
  double layers;
};
constexpr ScrollPace runningPace{.far = 1, .layers = 0.2};
constexpr ScrollPace flyingPace{.far = 2, .layers = 2};

/// Moves the background and the ground on by `step`.
void scrollBackground(const Background& background, Millis step, ScrollPace pace);

}  // namespace tumbra
