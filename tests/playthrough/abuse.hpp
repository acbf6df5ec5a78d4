#pragma once

#include <ostream>

#include "support/phone.hpp"

namespace tumbra {

/// Mistreats a game with every stage unlocked for an hour of its time, and prints what was visited.
/// Throws if a screen has no way on, or if a stage or a screen was never reached.
void abuse(Phone& phone, std::uint64_t seed, std::ostream& out);

}  // namespace tumbra
