#pragma once

#include <string_view>

#include "support/phone.hpp"

namespace tumbra {

/// What the screen shows, under any alert.
enum class View { startup, missions, shop, credits, strip, play, pause, won, lost };

/// Throws if it is none of them, which leaves the player with no way on.
View viewOn(Phone& phone);

std::string_view nameOf(View view);

/// The id of the missions screen's button that starts `stage`.
std::string missionButton(Phone& phone, StageId stage);

}  // namespace tumbra
