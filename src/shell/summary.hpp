#pragma once

#include "shell/scene.hpp"

namespace tumbra {

/// Stops the stage and shows its result, in place of any summary before. It is a loss while
/// `isDudeDead` is set; a win on the furthest stage unlocks the next.
void displayStageSummary(Scene& scene);

/// Takes the summary off the screen, buttons and all. Nothing happens when none shows.
void removeStageSummary(Scene& scene);

}  // namespace tumbra
