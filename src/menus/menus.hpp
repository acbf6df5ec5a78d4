#pragma once

#include <functional>
#include <utility>

#include "menus/comic_strips.hpp"
#include "menus/credits.hpp"
#include "menus/in_game_menu.hpp"
#include "menus/mission_menu.hpp"
#include "menus/powerup_menu.hpp"
#include "menus/startup_menu.hpp"

namespace tumbra {

/// The screens outside play. They are built once, hidden, and their buttons lead to one another.
struct Menus {
  Menus(Game& shownIn, std::function<void()> startStage)
      : game(shownIn), main(std::move(startStage)) {}
  Menus(const Menus&) = delete;
  Menus& operator=(const Menus&) = delete;

  Game& game;
  std::function<void()> main;  ///< Starts the current stage.

  Scope splash{game.engine};  ///< Empty once it has faded.
  StartupMenu startup{*this};
  MissionMenu missions{*this};
  PowerupMenu shop{*this};
  Credits credits{*this};
  ComicStrips strips{*this};
};

}  // namespace tumbra
