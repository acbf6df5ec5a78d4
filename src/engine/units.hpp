#pragma once

#include <chrono>
#include <cmath>
#include <compare>
#include <cstdint>
#include <numbers>

namespace tumbra {

using namespace std::chrono_literals;

/// A span of game time, or a moment as the time since launch.
using Millis = std::chrono::milliseconds;

/// The game's forces and impulses are tuned to this rate, with one physics step to a tick.
constexpr int ticksPerSecond = 30;

/// A place or an offset in content units: x to the right, y downwards.
struct Point {
  double x = 0;
  double y = 0;

  friend constexpr Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
  friend constexpr Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
  friend constexpr Point operator*(Point a, double k) { return {a.x * k, a.y * k}; }
  bool operator==(const Point&) const = default;
};

struct Size {
  double width = 0;
  double height = 0;

  bool operator==(const Size&) const = default;
};

struct Rect {
  double x = 0;
  double y = 0;
  double width = 0;
  double height = 0;

  [[nodiscard]] constexpr Point centre() const { return {x + width / 2, y + height / 2}; }
  [[nodiscard]] constexpr bool contains(Point p) const {
    return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height;
  }
  bool operator==(const Rect&) const = default;
};

struct Color {
  std::uint8_t red = 255;
  std::uint8_t green = 255;
  std::uint8_t blue = 255;
  std::uint8_t alpha = 255;

  auto operator<=>(const Color&) const = default;
};

constexpr double toRadians(double degrees) {
  return degrees * std::numbers::pi / 180;
}

constexpr double toDegrees(double radians) {
  return radians * 180 / std::numbers::pi;
}

/// `offset` turned clockwise, as seen on the screen.
inline Point turned(Point offset, double degrees) {
  if (degrees == 0) return offset;
  const double sine = std::sin(toRadians(degrees));
  const double cosine = std::cos(toRadians(degrees));
  return {offset.x * cosine - offset.y * sine, offset.x * sine + offset.y * cosine};
}

inline double distance(Point a, Point b) {
  return std::hypot(b.x - a.x, b.y - a.y);
}

inline bool isFinite(Point p) {
  return std::isfinite(p.x) && std::isfinite(p.y);
}

}  // namespace tumbra
