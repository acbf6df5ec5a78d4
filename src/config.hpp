#pragma once

#include "engine/units.hpp"

namespace tumbra::config {

/// The content area of a phone held upright. It is stretched over the whole screen, whatever the
/// screen's proportions.
constexpr Size content{320, 480};

/// The game is played with the phone on its side.
constexpr Size landscape{content.height, content.width};

constexpr auto title = "Tumbra";
constexpr auto studio = "BRALDEK";
constexpr int windowWidth = 960;
constexpr int windowHeight = 640;

}  // namespace tumbra::config
