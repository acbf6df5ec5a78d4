#pragma once

#include <filesystem>
#include <memory>

#include "engine/units.hpp"

namespace tumbra {

class Engine;

/// A screen in memory, for looking at a game that runs without a window.
class Canvas {
 public:
  Canvas(Engine& engine, int width, int height);
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;
  ~Canvas();

  /// Draws the screen, `blend` of the way from the tick before to the last.
  void draw(double blend = 1);

  [[nodiscard]] Color pixel(int x, int y) const;
  void savePng(const std::filesystem::path& file) const;

 private:
  struct Parts;
  Engine& _engine;
  std::unique_ptr<Parts> _parts;
};

}  // namespace tumbra
