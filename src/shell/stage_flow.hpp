#pragma once

#include "shell/scene.hpp"

namespace tumbra {

/// Starts the current stage, or the credits after the last. Every way into play ends here.
void main(Scene& scene);

/// Adds the running stage's listeners, with aiming off.
void addStageListeners(Scene& scene);
void removeStageListeners(Scene& scene);

/// Ends the running stage for good, with its summary or pause box.
void clearStage(Scene& scene);

// The roads out of a stage; each clears it first.
void goToNextStage(Scene& scene);
void retryStage(Scene& scene);
void leaveForMenu(Scene& scene);

}  // namespace tumbra
