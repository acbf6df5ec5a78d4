#pragma once

#include "combat/combat.hpp"

namespace tumbra {

// Each fills its table of `combat` for the current stage.
void createBulletTemplates(Combat& combat, const BulletRow& row);
void createEnemyTemplates(Combat& combat, const EnemyRow& row);
void createPlatformTemplates(Combat& combat, const PlatformRow& row);
void createCollectableTemplates(Combat& combat);
void createPowerUpTemplates(Combat& combat);

}  // namespace tumbra
