#pragma once

#include <memory>
#include <vector>

#include "game/game.hpp"

namespace tumbra {

/// A column or a row of coloured cards. They lie in one group, and slide as one.
struct CardStrip {
  Handle<> group;
  std::vector<Handle<>> cards;
  int currentCardIdx = 6;  ///< Of a column: the card in the code row, counted from 1.
};

/// Stage 5-5: the bomb is disarmed by copying three colour codes, each before it changes.
struct DisarmBoss : Stage {
  static constexpr int codeLength = 4;
  static constexpr int codesToWin = 3;

  explicit DisarmBoss(Game& playedIn);

  void addListeners(Scope& listeners) override;

  /// Whether a card of a row is where it can be picked, which is not all of its window.
  [[nodiscard]] static bool isInReach(const Object& card);

  Game& game;
  std::array<CardStrip, codeLength> leftCard;  ///< The columns that make the code.
  std::array<CardStrip, 4> rightCard;          ///< The rows to pick from.
  std::array<Handle<>, codeLength> matchCard;  ///< The code.
  std::array<Handle<>, codeLength> selCard;    ///< The picks.
  std::array<Handle<>, codesToWin> circleGreen;
  Handle<> redArrow;

  int lastSelectedCard = 0;  ///< The picks made in this attempt.
  int lightsLit = 0;
  Millis timeLastColumnStep;
  Millis timeLastRowStep;
};

/// Sets the stage up.
std::unique_ptr<Stage> createDisarmBoss(Game& game);

}  // namespace tumbra
