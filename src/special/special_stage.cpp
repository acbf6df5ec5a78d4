/*
 * Finds the set-up function for the stage that the game's progress stands at in a constant table,
 * calls it, and hands the caller sole ownership of the result. Adding a special stage takes its
 * include and a row here. A stage without a row throws before anything is built.
 */
#include "special/special_stage.hpp"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>

#include "special/alien_bomb.hpp"
#include "special/disarm.hpp"
#include "special/flyer_pod.hpp"
#include "special/jetpack.hpp"
#include "special/office.hpp"
#include "special/pod.hpp"
#include "special/scorpion.hpp"

namespace tumbra {

namespace {

struct SpecialStage {
  StageId stage;
  std::unique_ptr<Stage> (*setUp)(Game& game);
};

constexpr std::array specialStages{
    SpecialStage{scorpionBossStage, createScorpionBoss},
    SpecialStage{jetpackBossStage, createJetpackBoss},
    SpecialStage{officeBossStage, createOfficeBoss},
    SpecialStage{moonPodBossStage, createMoonPodBoss},
    SpecialStage{flyerPodBossStage, createFlyerPodBoss},
    SpecialStage{spacePodBossStage, createSpacePodBoss},
    SpecialStage{alienBombBossStage, createAlienBombBoss},
    SpecialStage{disarmBossStage, createDisarmBoss},
};

}  // namespace

std::unique_ptr<Stage> createSpecialStage(Game& game) {
  const StageId stage = game.progress.current;
  // Compares each row's `stage` alone and stops at the first match, so a second row for one stage
  // would go unused.
  const auto found = std::ranges::find(specialStages, stage, &SpecialStage::stage);
  if (found == specialStages.end()) {
    throw std::logic_error("there is no special stage " + std::to_string(stage.level) + "-" +
                           std::to_string(stage.stage));
  }
  return found->setUp(game);
}

}  // namespace tumbra
