#pragma once

#include "shell/scene.hpp"

namespace tumbra {

/// The HUD's pause button, hidden. A pause stops the stage's listeners and its clocks; physics,
/// timers and transitions run on behind a frozen picture.
void createPauseButton(Scene& scene);

}  // namespace tumbra
