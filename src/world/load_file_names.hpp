#pragma once

#include "game/content.hpp"
#include "game/stage_id.hpp"

namespace tumbra {

/// The stage's row of each content table. Where a table has no row for it, every slot is empty.
StageContent loadFileNameTables(StageId stage, bool isKurt);

}  // namespace tumbra
