#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/object.hpp"

namespace tumbra {

/// A linear change of an object's pose. What is not named is left alone; what is named is taken
/// over from any earlier transition. One whose object is removed ends without its callback.
struct Transition {
  Millis time{};
  Millis delay{};
  std::optional<double> x;
  std::optional<double> y;
  std::optional<double> rotation;
  std::optional<double> alpha;
  std::optional<double> scale;
  std::function<void(Object&)> onComplete;
};

/// Runs the timers and transitions.
class Scheduler {
 public:
  std::shared_ptr<Mortal> startTimer(Millis due, std::function<void()> action);
  std::shared_ptr<Mortal> startTransition(Millis now, Object& object, Transition transition);

  void runTimers(Millis now);
  void moveObjects(Millis now);

  /// Apart from `moveObjects`, so that a shot can still hit at the very end of its flight.
  void completeTransitions(Millis now);

  /// The timers and transitions that have not ended.
  [[nodiscard]] std::size_t size() const;

 private:
  struct Timer;
  struct Tween;

  static void begin(Tween& tween);

  std::vector<std::shared_ptr<Timer>> _timers;
  std::vector<std::shared_ptr<Tween>> _tweens;
  std::uint64_t _lastId = 0;
};

}  // namespace tumbra
