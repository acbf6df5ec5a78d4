#include "game/stats.hpp"

#include <algorithm>

#include "game/text.hpp"

namespace tumbra {
namespace {

enum Line : std::size_t {
  highestLevel,
  highestStage,
  currentLevel,
  currentStage,
  bestScore,
  dudeLevel,
  coinCount,
  doubleCoin,  ///< Always on, whatever the file says.
  magnetLevel,
  nullifierLevel,
  shootingRateLevel,
  armorLevel,
  lineCount,
};

/// A value is missing where no file has given a sound one.
using Record = std::array<std::optional<double>, lineCount>;

// Far beyond any play, and still exact in the types that hold them.
constexpr double largestCount = 1e15;
constexpr double largestLevel = 1e9;
constexpr double highestHeroLevel = 99;

Record toRecord(const Progress& p) {
  return {p.highest.level,
          p.highest.stage,
          p.current.level,
          p.current.stage,
          p.bestScore,
          p.dudeLevel,
          static_cast<double>(p.coinCount),
          1,
          p.magnetLevel,
          p.nullifierLevel,
          p.shootingRateLevel,
          p.armorLevel};
}

int whole(const Record& record, std::size_t line) {
  return static_cast<int>(record[line].value_or(0));
}

Progress toProgress(const Record& r) {
  return {.highest = {whole(r, highestLevel), whole(r, highestStage)},
          .current = {whole(r, currentLevel), whole(r, currentStage)},
          .bestScore = *r[bestScore],
          .dudeLevel = whole(r, dudeLevel),
          .coinCount = static_cast<std::int64_t>(*r[coinCount]),
          .magnetLevel = whole(r, magnetLevel),
          .nullifierLevel = whole(r, nullifierLevel),
          .shootingRateLevel = whole(r, shootingRateLevel),
          .armorLevel = whole(r, armorLevel)};
}

std::optional<double> parseValue(std::string_view text, std::size_t line) {
  if (line == doubleCoin) return 1;
  const double least = line == dudeLevel ? 1 : 0;
  const double most = line == dudeLevel                        ? highestHeroLevel
                      : line == bestScore || line == coinCount ? largestCount
                                                               : largestLevel;
  const auto value = parseNumber(text);
  return value && *value >= least && *value <= most ? value : std::nullopt;
}

/// Lays the file's lines over `record`; false if the file cannot be read.
bool readInto(Record& record, Game& game, const char* name) {
  const auto bytes = game.engine.readDocument(name);
  if (!bytes) return false;
  const auto lines = splitAt(*bytes, '\n');
  for (std::size_t line = 0; line < std::min<std::size_t>(lines.size(), lineCount); ++line) {
    record[line] = parseValue(lines[line], line);
    if (line == bestScore && record[line]) game.hero.score = *record[line];
  }
  for (const std::size_t level : {highestLevel, currentLevel}) {
    if (!exists(StageId{whole(record, level), whole(record, level + 1)})) record[level].reset();
  }
  return true;
}

bool isComplete(const Record& record) {
  return std::ranges::count(record, std::optional<double>()) == 0;
}

}  // namespace

std::string statsRecord(const Progress& progress) {
  const Record record = toRecord(progress);
  std::string text;
  for (std::size_t line = 0; line < lineCount; ++line) {
    text += wholeNumber(*record[line]) + (line == doubleCoin ? "\n" : "  \n");
  }
  return text;
}

bool writeStats(Game& game) {
  const std::string record = statsRecord(game.progress);
  if (!game.engine.replaceDocument("stats", record)) {
    game.engine.print("Player status file does not exists.");
    return false;
  }
  game.lastSavedStats = record;
  if (!game.engine.replaceDocument("statsBackup", record)) game.engine.print("Backup failed.");
  return true;
}

void readStats(Game& game) {
  Record record = toRecord(game.progress);
  if (!game.hasReadStats) {
    // At launch these have no value yet, so a file that is cut short is found out.
    for (const Line line :
         {coinCount, magnetLevel, nullifierLevel, shootingRateLevel, armorLevel}) {
      record[line].reset();
    }
  }
  game.hasReadStats = true;

  readInto(record, game, "stats");
  if (!isComplete(record)) {
    const bool hasBackup = readInto(record, game, "statsBackup");
    game.engine.print(hasBackup ? "in backup" : "Initialising stat files");
    if (hasBackup && !isComplete(record)) {
      game.engine.print("Stat files are corrupted, making new stats");
    }
  }
  game.progress = isComplete(record) ? toProgress(record) : Progress{};

  // Only until the next frame, which sets the maximum by the hero's level.
  game.hero.maxHealth *= std::pow(1.2, game.progress.dudeLevel - 1);
  game.hero.dudeHealth = game.hero.maxHealth;
}

void reloadStats(Game& game) {
  // After a failed write the files are older than what is in memory.
  if (!game.hasReadStats || writeStats(game)) readStats(game);
}

}  // namespace tumbra
