#pragma once

#include <functional>

#include "engine/engine.hpp"

namespace tumbra {

/// Fills the engine's overlay with the dialog. `choose` gets the number of the button released.
void buildAlert(Engine& engine, const Alert& alert, const std::function<void(int)>& choose);

}  // namespace tumbra
