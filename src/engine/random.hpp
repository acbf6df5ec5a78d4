#pragma once

#include <cstdint>
#include <random>

#include "engine/units.hpp"

namespace tumbra {

/// The same seed gives the same draws with every standard library.
class Random {
 public:
  explicit Random(std::uint64_t seed) : _bits(seed) {}

  /// A whole number from `low` to `high`, both included.
  int operator()(int low, int high) {
    if (high <= low) return low;
    const auto count = static_cast<std::uint64_t>(std::int64_t{high} - low + 1);
    return static_cast<int>(low + static_cast<std::int64_t>(_bits() % count));
  }

  Millis operator()(Millis low, Millis high) {
    return low + Millis((*this)(0, static_cast<int>((high - low).count())));
  }

  const auto& pick(const auto& choices) {
    return choices[(*this)(0, static_cast<int>(std::size(choices)) - 1)];
  }

 private:
  std::mt19937_64 _bits;
};

}  // namespace tumbra
