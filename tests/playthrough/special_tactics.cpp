/*
 * Asks for a flying tactic first and then for a tapping one, so a stage unknown to both gives
 * null.
 */
#include "playthrough/special_tactics.hpp"

#include "playthrough/special_flying.hpp"
#include "playthrough/special_tapping.hpp"

namespace tumbra {

std::unique_ptr<Tactic> specialTactic(const Scene& scene) {
  std::unique_ptr<Tactic> tactic = flyingTactic(*scene.stage);
  return tactic ? std::move(tactic) : tappingTactic(*scene.stage);
}

}  // namespace tumbra
