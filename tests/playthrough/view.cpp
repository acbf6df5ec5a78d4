/*
 * Tells which screen the player faces from the game's flags and the phone's buttons and results.
 * The first check that holds wins, so an open menu hides the stage's state.
 */
#include "playthrough/view.hpp"

#include <algorithm>
#include <stdexcept>

namespace tumbra {

View viewOn(Phone& phone) {
  const Game& game = phone.game();
  if (game.menus.isStartupMenuActive) return View::startup;
  if (game.menus.isMissionMenuActive) return View::missions;
  if (game.menus.isPowerupMenuActive) return View::shop;
  if (game.menus.isCreditMenuActive) return View::credits;
  // Asked before play, so a stage with both flags set counts as paused.
  if (game.flags.isGamePaused) return View::pause;
  if (game.flags.isStageInPlay) return View::play;
  if (phone.button(stripBtnId)) return View::strip;
  if (phone.hasWon()) return View::won;
  if (phone.hasLost()) return View::lost;
  throw std::runtime_error("the screen shows neither a menu nor a stage");
}

std::string_view nameOf(View view) {
  // Must keep the order of `View`, whose values are the indices.
  constexpr std::array names{"start-up", "missions", "shop", "credits", "strip",
                             "play",     "pause",    "won",  "lost"};
  return names.at(static_cast<std::size_t>(view));
}

std::string missionButton(Phone& phone, StageId stage) {
  // `stage` must have a cell in the menu, since the search result is used unchecked.
  return std::ranges::find(phone.scene().menus.missions.cells, stage, &MissionMenu::Cell::stage)
      ->id;
}

}  // namespace tumbra
