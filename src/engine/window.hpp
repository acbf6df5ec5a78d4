#pragma once

#include <memory>
#include <string>

#include "engine/units.hpp"

namespace tumbra {

class Engine;

/// The content area stretched over a resizable window, with its mouse, keys and touch screen.
class Window {
 public:
  /// Throws when there is no display.
  Window(const std::string& title, int width, int height, Size content);
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;
  ~Window();

  /// Runs the game in real time until it asks to exit or the window is closed.
  void run(Engine& engine);

  /// Shows one frame, `blend` of the way from the tick before to the last.
  void draw(Engine& engine, double blend = 1);

 private:
  struct Parts;
  std::unique_ptr<Parts> _parts;
};

}  // namespace tumbra
