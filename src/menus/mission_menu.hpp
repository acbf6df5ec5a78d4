#pragma once

#include <vector>

#include "menus/screen.hpp"

namespace tumbra {

struct Menus;

/// A grid with a row for each mission and a tile for each stage.
struct MissionMenu {
  struct Cell {
    StageId stage;
    std::string id;   ///< The row and the column, as in "3_5", which starts stage 3-6.
    Handle<> button;  ///< Lies over the dark tile once the stage has been reached.
  };

  explicit MissionMenu(Menus& menus);

  Screen screen;
  std::vector<Cell> cells;
};

/// Shows the grid, with a button on every stage up to the furthest reached.
void presentMissionMenu(Menus& menus);
void vanishMissionMenu(Menus& menus);

}  // namespace tumbra
