#pragma once

#include <memory>

#include "playthrough/tactic.hpp"

namespace tumbra {

/// How a practised person plays the special stage that has just started.
std::unique_ptr<Tactic> specialTactic(const Scene& scene);

}  // namespace tumbra
