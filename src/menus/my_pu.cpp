/*
 * Applies the shop's rules to the player's progress. powerupManager turns a row number into an
 * upgrade and lets buy take the coins, raise the level and rebuild game.tuning. It saves
 * afterwards even if nothing was bought. Prices and values are read from the Upgrade rows, indexed
 * by the current level.
 */
#include "menus/my_pu.hpp"

#include <utility>

#include "game/stats.hpp"
#include "game/text.hpp"

namespace tumbra {
namespace {

double valueOf(const Upgrade& upgrade, const Progress& progress) {
  const int level = progress.*upgrade.level;
  return upgrade.value.at(level <= topUpgradeLevel ? level : 0);
}

void showPowerupAlert(Game& game, std::string text) {
  game.engine.showAlert({.title = config::studio, .text = std::move(text), .buttons = {"OK"}});
}

void buy(Game& game, const Upgrade& upgrade) {
  Progress& progress = game.progress;
  const std::optional<int> price = nextPrice(upgrade, progress);
  if (!price) return showPowerupAlert(game, "This powerup has been fully upgraded.");
  // With 150 coins and a price of 400 the shortfall is 250; exactly enough coins gives 0 and buys.
  if (const std::int64_t shortfall = *price - progress.coinCount; shortfall > 0) {
    return showPowerupAlert(game, "You need " + std::to_string(shortfall) + " more coins.");
  }
  progress.coinCount -= *price;
  ++(progress.*upgrade.level);
  // Has to follow the new level, from which the values are looked up.
  game.tuning = tuningOf(progress);
  if (upgrade.isDuration) {
    // Also read after the rise: the first magnet upgrade prints 10000.
    game.engine.print(std::string(upgrade.id) +
                      " duration upgraded to: " + wholeNumber(valueOf(upgrade, progress)));
  }
}

}  // namespace

std::optional<int> nextPrice(const Upgrade& upgrade, const Progress& progress) {
  const int level = progress.*upgrade.level;
  if (level >= topUpgradeLevel) return std::nullopt;
  // The entry at the current level is the price of the one after it: at level 1 the magnet costs
  // 400 to reach level 2.
  return upgrade.price.at(level);
}

Tuning tuningOf(const Progress& progress) {
  const auto time = [&](const Upgrade& row) { return Millis(std::lround(valueOf(row, progress))); };
  return {.magnetDuration = time(upgradeMagnet),
          .enemyStopShootingDuration = time(upgradeNullifier),
          .shootingSpeed = time(upgradeShootingRate),
          .armorFactor = valueOf(upgradeArmor, progress)};
}

void powerupManager(Game& game, int index) {
  game.engine.print(std::to_string(index));
  if (index >= 1 && index <= std::ssize(puMenu)) {
    buy(game, puMenu.at(index - 1));
  } else {
    game.engine.print("buttonIdx has wrong value: " + std::to_string(index));
    showPowerupAlert(game, "An unexpected error occurred. Please relunch Tumbra.");
  }
  writeStats(game);
}

}  // namespace tumbra
