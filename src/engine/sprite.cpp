/*
 * Counts a sprite's steps in whole numbers and turns the count into a frame number from 1.
 */
#include "engine/sprite.hpp"

#include <algorithm>

namespace tumbra {

void Sprite::tick() {
  if (!_isPlaying) return;
  // A frame lasts time / count and a tick 1000 / ticksPerSecond: compared without a remainder.
  const std::int64_t frameLength = _set.time.count() * ticksPerSecond;
  _progress += std::min(std::int64_t{1000} * _set.count, frameLength);
  if (_progress < frameLength) return;
  _progress -= frameLength;

  const auto passes = static_cast<std::int64_t>(_set.loop);
  // Twice through 5 frames ends at step 9, once the last frame's time is up, and stays there.
  if (passes > 0 && _step + 1 == passes * _set.count) {
    _hasRunOut = true;
    _isPlaying = false;
  } else {
    ++_step;
  }
}

int Sprite::frameNumber() const {
  if (_set.loop != Loop::backAndForth || _set.count == 1) {
    return static_cast<int>(_step % _set.count) + 1;
  }
  // Four frames give a round of 6 steps: 1, 2, 3, 4, 3, 2.
  const int round = 2 * (_set.count - 1);
  const auto step = static_cast<int>(_step % round);
  return std::min(step, round - step) + 1;
}

}  // namespace tumbra
