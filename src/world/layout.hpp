#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/game.hpp"

namespace tumbra {

struct LayoutEntry {
  int number = 0;   ///< Its place in the stream's rows, from 1.
  int code = 0;     ///< The row of the stream's templates.
  double time = 0;  ///< Milliseconds after the stage's start.
  Point at;
};

struct Stream {
  int line = 0;  ///< Of its names in the file.
  std::vector<LayoutEntry> entries;
};

struct Layout {
  Stream platforms;
  Stream obstacles;
  Stream collectables;
  Stream enemies;
  Stream noPhyFGs;
  Stream zeroGrounds;
};

/// Hears of a fault at a line and a field of a layout file, both counted from 1.
using FaultReport = std::function<void(int line, int field, const std::string& fault)>;

/// Reads six streams of six lines each: names, times, x, y and two lines of notes. A field that
/// cannot be read is left out of its row, and an entry that then lacks a value is left out too.
Layout parseLayout(std::string_view text, const FaultReport& report);

/// Prints each fault of the layout file `name` as one console line.
FaultReport consoleReport(Game& game, const std::string& name);

/// The layout in assets/levels/; an empty one if the file cannot be opened.
Layout readStageLayout(Game& game, const std::string& name);

}  // namespace tumbra
