#pragma once

#include <memory>

#include "playthrough/tactic.hpp"

namespace tumbra {

/// The tactic for the office, alien and disarm stages; null for any other.
std::unique_ptr<Tactic> tappingTactic(const Stage& stage);

}  // namespace tumbra
