#include "special/special_stage.hpp"

#include "special/alien_bomb.hpp"
#include "special/disarm.hpp"
#include "special/flyer_pod.hpp"
#include "special/jetpack.hpp"
#include "special/office.hpp"
#include "special/pod.hpp"
#include "special/scorpion.hpp"

namespace tumbra {

std::unique_ptr<Stage> createSpecialStage(Game& game) {
  const StageId stage = game.progress.current;
  if (stage == scorpionBossStage) return std::make_unique<ScorpionBoss>(game);
  if (stage == jetpackBossStage) return std::make_unique<JetpackBoss>(game);
  if (stage == officeBossStage) return std::make_unique<OfficeBoss>(game);
  if (stage == flyerPodBossStage) return std::make_unique<FlyerPodBoss>(game);
  if (stage == alienBombBossStage) return std::make_unique<AlienBombBoss>(game);
  if (stage == disarmBossStage) return std::make_unique<DisarmBoss>(game);
  return std::make_unique<PodBoss>(game);
}

}  // namespace tumbra
