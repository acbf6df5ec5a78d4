#pragma once

#include <gtest/gtest.h>

#include "engine/scope.hpp"
#include "shell/scene.hpp"

namespace tumbra {

/// An engine with the game's fonts and pictures, but no game.
class EngineTest : public testing::Test {
 protected:
  Handle<> square(Point at, double side = 20, Color color = {}) {
    return scope.add(engine.screen(), Shape{{side, side}}, {.at = at, .color = color});
  }

  void tick(int count = 1) {
    while (count-- > 0) engine.tick();
  }

  Engine engine{engineSettings({}, 1)};
  Scope scope{engine};
};

}  // namespace tumbra
