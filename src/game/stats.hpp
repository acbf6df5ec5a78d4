#pragma once

#include "game/game.hpp"

namespace tumbra {

/// The twelve lines that the stats files hold.
std::string statsRecord(const Progress& progress);

/// Replaces "stats" and then "statsBackup", each whole or not at all. Says whether "stats" was
/// written; problems are console lines.
bool writeStats(Game& game);

/// Sets the progress from "stats", or failing that from the backup, or failing that to a new game.
void readStats(Game& game);

/// Reads the stats, but after launch first writes them, so that nothing gained is lost.
void reloadStats(Game& game);

}  // namespace tumbra
