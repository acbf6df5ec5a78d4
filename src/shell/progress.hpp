#pragma once

#include "shell/scene.hpp"

namespace tumbra {

/// The score at which a hero level begins.
double xpOfLevel(int dudeLevel);
double maxHealthOfLevel(int dudeLevel);

/// How much tougher than at first the enemies are once `won` has been won.
double enemyHealthFactorAfter(StageId won);

/// The frame listener that runs on every screen: it raises the hero's level, ends the stage, warns
/// of low health and saves the stats.
void updateProgress(Scene& scene);

}  // namespace tumbra
