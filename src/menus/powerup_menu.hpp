#pragma once

#include <vector>

#include "menus/my_pu.hpp"
#include "menus/screen.hpp"

namespace tumbra {

struct Menus;

/// The shop, with a row for each upgrade of `puMenu`.
struct PowerupMenu {
  /// What changes with the upgrade's level.
  struct Row {
    const Upgrade& upgrade;
    Handle<> priceText;
    Handle<> bar;
  };

  explicit PowerupMenu(Menus& menus);

  Screen screen;
  std::vector<Row> rows;
};

void presentPowerupMenu(Menus& menus);
void vanishPowerupMenu(Menus& menus);

}  // namespace tumbra
