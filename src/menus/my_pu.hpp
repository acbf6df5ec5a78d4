#pragma once

#include <array>
#include <optional>

#include "game/game.hpp"

namespace tumbra {

constexpr int topUpgradeLevel = 4;

/// One row of the shop.
struct Upgrade {
  std::string_view id;  ///< Of its buy button.
  const char* icon;
  const char* description;
  int Progress::*level;
  std::array<int, topUpgradeLevel> price;         ///< Of the levels from 1 on.
  std::array<double, topUpgradeLevel + 1> value;  ///< What it tunes, from level 0 on.
  bool isDuration = false;                        ///< It makes a timed power-up last longer.
};

inline constexpr Upgrade upgradeMagnet{.id = "magnet",
                                       .icon = "magnet.png",
                                       .description = "Coin Magnet last longer",
                                       .level = &Progress::magnetLevel,
                                       .price = {100, 400, 1000, 2500},
                                       .value = {5000, 10000, 15000, 20000, 25000},
                                       .isDuration = true};
inline constexpr Upgrade upgradeNullifier{.id = "nullifier",
                                          .icon = "stopShooting.png",
                                          .description = "Weapon Nullifier last longer",
                                          .level = &Progress::nullifierLevel,
                                          .price = {100, 400, 1000, 2500},
                                          .value = {5000, 10000, 15000, 20000, 25000},
                                          .isDuration = true};
inline constexpr Upgrade upgradeShootingRate{.id = "shooting",
                                             .icon = "shootingRate.png",
                                             .description = "Increase shooting rate",
                                             .level = &Progress::shootingRateLevel,
                                             .price = {200, 600, 1500, 5000},
                                             .value = {400, 300, 200, 100, 50}};
inline constexpr Upgrade upgradeArmor{.id = "armor",
                                      .icon = "armor.png",
                                      .description = "Improve armor",
                                      .level = &Progress::armorLevel,
                                      .price = {200, 600, 1500, 5000},
                                      .value = {1.2, 1.1, 1, 0.9, 0.8}};

/// The shop's rows, in order.
inline constexpr std::array puMenu{upgradeMagnet, upgradeNullifier, upgradeShootingRate,
                                   upgradeArmor};

/// What the upgrade's next level costs; nothing once it is full.
std::optional<int> nextPrice(const Upgrade& upgrade, const Progress& progress);

/// The tuning that the upgrade levels give. A level past the top, as in a damaged file, counts as
/// 0.
Tuning tuningOf(const Progress& progress);

/// Buys the next level of a row of `puMenu`, from 1, or says in an alert why not. Then saves.
void powerupManager(Game& game, int index);

}  // namespace tumbra
