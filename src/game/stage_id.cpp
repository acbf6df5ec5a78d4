#include "game/stage_id.hpp"

#include <algorithm>

namespace tumbra {

std::vector<StageId> playedStages() {
  std::vector<StageId> stages;
  for (StageId id; id != creditsStage; id = following(id)) stages.push_back(id);
  return stages;
}

std::string summaryImages(StageId id) {
  // Only the scorpion has a sixth picture; the other last stages share the fifth.
  const int picture = id == scorpionBossStage ? id.stage : std::min(id.stage, 5);
  return 'L' + std::to_string(id.level) + 'S' + std::to_string(picture) + "Sum.png";
}

}  // namespace tumbra
