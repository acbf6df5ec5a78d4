#pragma once

#include <ostream>

#include "playthrough/player.hpp"

namespace tumbra {

/// Plays a game that has just been launched from the splash to the credits, shopping on the way,
/// and then wins the first stage once more. Each attempt is a line of `attempts`, and what the
/// player first brings to each stage one of `notes`. Throws if the end is not reached.
void playCampaign(Player& player, std::ostream& attempts, std::ostream& notes);

}  // namespace tumbra
