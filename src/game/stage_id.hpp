#pragma once

#include <compare>
#include <string>
#include <vector>

namespace tumbra {

/// A mission (level) and a stage of it, both counted from 1. Later stages compare greater.
struct StageId {
  int level = 1;
  int stage = 1;

  auto operator<=>(const StageId&) const = default;
};

constexpr int levelCount = 5;
constexpr int stagesPerLevel = 6;

constexpr StageId scorpionBossStage{1, 6};
constexpr StageId jetpackBossStage{2, 6};
constexpr StageId officeBossStage{3, 6};
constexpr StageId moonPodBossStage{4, 6};
constexpr StageId flyerPodBossStage{5, 2};
constexpr StageId spacePodBossStage{5, 3};
constexpr StageId alienBombBossStage{5, 4};
constexpr StageId disarmBossStage{5, 5};
constexpr StageId creditsStage{5, 6};  ///< Not played: it stands for the finished game.

/// The stages from one to another, for the rows of a table.
struct StageRange {
  StageId first;
  StageId last = first;

  [[nodiscard]] constexpr bool contains(StageId id) const { return first <= id && id <= last; }
};

constexpr StageRange wholeLevel(int level) {
  return {{level, 1}, {level, stagesPerLevel}};
}

/// One of the 27 stages, or the credits. Missions 3 and 4 have no stage 5.
constexpr bool exists(StageId id) {
  return id.level >= 1 && id.level <= levelCount && id.stage >= 1 && id.stage <= stagesPerLevel &&
         id != StageId{3, 5} && id != StageId{4, 5};
}

/// A running stage, as opposed to a special one.
constexpr bool isOrdinary(StageId id) {
  return id.stage != stagesPerLevel && id < flyerPodBossStage;
}

constexpr StageId following(StageId id) {
  if (id.stage >= stagesPerLevel) return {id.level + 1, 1};
  const StageId next{id.level, id.stage + 1};
  return exists(next) ? next : StageId{id.level, stagesPerLevel};
}

/// The 27 stages, in the order of play.
std::vector<StageId> playedStages();

/// The picture behind the stage's summary.
std::string summaryImages(StageId id);

}  // namespace tumbra
