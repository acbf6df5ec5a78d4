#pragma once

#include <initializer_list>
#include <vector>

#include "combat/shots.hpp"
#include "world/background.hpp"

// What several special stages are furnished with.
namespace tumbra {

constexpr Point floorCorner{0, screenHeight - 48};  ///< Of the flying stages' hidden floor.
constexpr double propScale = globScale * 0.8;       ///< Of flyers, and of all that is thrown.

constexpr Animation spinningCoin{"coin", "coin", 7, 100ms};
constexpr Animation electricBall{"bigElectricBullet", "electric", 9, 700ms, Loop::backAndForth};

std::vector<Image> loadImages(Game& game, std::initializer_list<std::string_view> names);

/// The current stage's own background.
Background createStageBackground(Game& game);

/// Earns `coins`, with their sound and a coin in `layer` that flies to the HUD. The stage must have
/// preloaded `spinningCoin`.
void payCoins(Game& game, Object& layer, int coins, Point from, Point to = {0, 0});

/// Where a throw starts and ends.
struct Crossing {
  double fromX;
  double toX;
};
constexpr Crossing fromTheRight{screenWidth + 20, 0};

/// Throws a bomb across the screen from a random height. It goes off on the hero, so a stage with
/// a hero must have preloaded `bombExplosion`.
Handle<Shot> throwBomb(Game& game, const Look& look, Crossing crossing);

/// The pictures of the two drops.
struct Drops {
  explicit Drops(Game& game);

  Image health;
  Image death1;
};

/// Throws one or the other across the screen, as a bomb is thrown.
void throwDrop(Game& game, const Drops& drops, Crossing crossing);

}  // namespace tumbra
