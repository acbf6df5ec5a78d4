#pragma once

#include <functional>

#include "game/game.hpp"

// What the stages that are played by tapping share.
namespace tumbra {

/// Calls `action` whenever a finger comes down on `object`, but not through the pause box, nor once
/// the stage is decided.
void onTap(Game& game, Object& object, std::function<void(Object& self, Point finger)> action);

/// What a tap leaves to be seen.
class TapEffects {
 public:
  explicit TapEffects(Game& game);

  void explode(Point at) const;
  void bleed(Point at) const;

  /// The touch listener that shows a flash where a tap has hit nothing.
  static void flashOnMiss(TapEffects& effects, const Touch& touch);

 private:
  Game& _game;
  SpriteSet _explosion;
  SpriteSet _blood;
  SpriteSet _flash;
};

}  // namespace tumbra
