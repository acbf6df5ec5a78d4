#pragma once

#include <memory>

#include "playthrough/tactic.hpp"

namespace tumbra {

/// How a practised person plays the running stage that has just started: the right finger holds
/// fire on the most pressing target, and the left one jumps and calls for help.
std::unique_ptr<Tactic> runningTactic(const Scene& scene);

}  // namespace tumbra
