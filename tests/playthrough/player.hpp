#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "playthrough/tactic.hpp"

namespace tumbra {

enum class Style { good, idle, random };

enum class Outcome {
  won,
  lost,
  left,   ///< By the pause box's Menu button.
  stuck,  ///< It did not end.
};

struct Attempt {
  StageId stage;
  Outcome outcome = Outcome::stuck;
  Millis time{};
  double healthShare = 0;
};

/// Such as "1-3".
std::string nameOf(StageId stage);

/// Such as "1-3 won 104.2 s 61%".
std::string describe(const Attempt& attempt);

/// Somebody holding the phone.
class Player {
 public:
  Player(Phone& held, Style style, std::uint64_t seed);

  /// Takes up the stage that has just started, for `tick` to play.
  void beginStage();

  /// One tick of the game, and of the player if a stage was taken up and is still in play.
  void tick();

  /// Plays the stage that has just started to its end.
  Attempt playStage();

  Phone& phone;
  Hand hand;
  std::filesystem::path pictures;  ///< If set, `playStage` saves the screen there every 10 s.

 private:
  Style _style;
  std::unique_ptr<Tactic> _tactic;
};

/// One tick's worth of fingers that come down, slide and lift anywhere.
void touchAtRandom(Hand& hand);

}  // namespace tumbra
