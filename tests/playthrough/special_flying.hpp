#pragma once

#include <memory>

#include "playthrough/tactic.hpp"

namespace tumbra {

/// The tactic for the scorpion, jet-pack and pod stages; null for any other.
std::unique_ptr<Tactic> flyingTactic(const Stage& stage);

}  // namespace tumbra
