#pragma once

#include "playthrough/hand.hpp"

namespace tumbra {

/// A way to play one attempt at one stage. It is made when the stage has started, looks at the
/// scene, and changes nothing in it but through the hand.
class Tactic {
 public:
  Tactic() = default;
  Tactic(const Tactic&) = delete;
  Tactic& operator=(const Tactic&) = delete;
  virtual ~Tactic() = default;

  /// Called before each tick of play. What it asks for happens `Hand::reactionTime` later.
  virtual void play(Hand& hand) = 0;
};

}  // namespace tumbra
