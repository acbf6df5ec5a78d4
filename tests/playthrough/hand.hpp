#pragma once

#include <array>
#include <deque>
#include <string_view>

#include "support/phone.hpp"

namespace tumbra {

enum class Finger { left, right };

/// A person's two fingers, and the only way in which a player acts on the game. Whatever is asked
/// of it reaches the screen `reactionTime` later and up to `aimError` off along each axis, and no
/// finger comes down within `tapGap` of the last one.
class Hand {
 public:
  static constexpr Millis reactionTime = 200ms;
  static constexpr Millis tapGap = 200ms;
  static constexpr int aimError = 6;

  Hand(Phone& phone, std::uint64_t seed);

  /// Lifts the finger if it is down, and taps. False, and nothing happens, if it is too soon.
  bool tap(Finger finger, Point at);

  /// Slides the finger to `at`, or puts it down there, which counts as a tap.
  bool hold(Finger finger, Point at);

  /// The same on the middle of a button; false also if none with that id shows.
  bool tap(Finger finger, std::string_view buttonId);
  bool hold(Finger finger, std::string_view buttonId);

  void lift(Finger finger);
  void liftBoth();

  /// The back key, which counts as a tap.
  bool back();

  [[nodiscard]] bool canTap() const;

  /// The finger is down, or will be once all that was asked has happened.
  [[nodiscard]] bool isDown(Finger finger) const;

  /// All that was asked has happened.
  [[nodiscard]] bool isSettled() const { return _onTheWay.empty(); }

  /// Makes the moves that are due. To be called before each tick.
  void update();

  /// For the player's own choices: the game's random source is left alone.
  Random random;

 private:
  struct Move {
    Millis due;
    std::optional<Touch> touch;  ///< None for the back key.
  };
  struct Tip {
    bool isDown = false;
    Point at;
    Point error;  ///< Drawn when it comes down; it wanders from there while it is held.
  };

  bool takeTap();
  void send(Finger finger, Phase phase);
  [[nodiscard]] Tip& tip(Finger finger) { return _tips.at(static_cast<std::size_t>(finger)); }

  Phone& _phone;
  std::array<Tip, 2> _tips;
  std::deque<Move> _onTheWay;
  Millis _nextTap{};
};

}  // namespace tumbra
