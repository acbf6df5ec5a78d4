#pragma once

#include <memory>
#include <vector>

#include "special/taps.hpp"

namespace tumbra {

/// The end of mission 3: cards pop up behind the desks. Villains are to be tapped, friends and
/// bombs are not. A card's type says what it is to the score: a villain is a `cardFriend`.
struct OfficeBoss : Stage {
  static constexpr int pointsToWin = 30;

  /// Where a card waits, hidden by a desk.
  struct Slot {
    Point at;
    double scale = 1;
    Handle<> group;
  };

  explicit OfficeBoss(Game& playedIn);

  void addListeners(Scope& listeners) override;

  Game& game;
  TapEffects effects;
  std::vector<Image> villains;
  std::vector<Image> friends;
  std::vector<Image> bombs;
  std::array<Slot, 8> slots;
  Handle<> lowHealthIm;  ///< The red flash for a friend that was tapped.
  Handle<> noGoodCardKilledDisplay;
  int noGoodCardKilled = 0;  ///< The points.
};

/// Sets the stage up.
std::unique_ptr<Stage> createOfficeBoss(Game& game);

}  // namespace tumbra
