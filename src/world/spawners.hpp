#pragma once

#include "world/world.hpp"

// The frame listeners that release the layout's six streams, at most one entry each a frame.
namespace tumbra {

/// Also brings a hero home who was pushed back, and switches the action button's mode.
void spawnPlatforms(World& world);
void spawnObstacles(World& world);
void spawnNoPhyFGs(World& world);
void spawnZeroGrounds(World& world);
void spawnEnemies(World& world);

/// Also drops the stage's four power-ups.
void spawnCollectables(World& world);

}  // namespace tumbra
