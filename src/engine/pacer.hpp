#pragma once

#include <algorithm>
#include <chrono>

#include "engine/units.hpp"

namespace tumbra {

/// Turns the time on the wall into whole ticks and the share of a tick that is left over.
class Pacer {
 public:
  /// After a stall this many ticks are caught up, and the rest are dropped.
  static constexpr int mostTicksAtOnce = 4;

  /// How many ticks to run now that `elapsed` has passed.
  int advance(std::chrono::duration<double> elapsed) {
    _owed = std::min(_owed + elapsed.count() * ticksPerSecond, double{mostTicksAtOnce});
    const int ticks = static_cast<int>(_owed);
    _owed -= ticks;
    return ticks;
  }

  [[nodiscard]] double blend() const { return _owed; }

 private:
  double _owed = 0;
};

}  // namespace tumbra
