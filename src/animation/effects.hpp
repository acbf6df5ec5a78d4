#pragma once

#include "animation/sprite_set.hpp"

namespace tumbra {

constexpr Animation bombExplosion{"bombExplosion", "bombExplode", 10, 100ms, Loop::once};

/// Plays a one-shot effect, which is removed when it has run out.
template <class T = Object>
Handle<T> playEffect(Game& game, Object& group, const SpriteSet& set, Point at, double scale = 1) {
  const Handle<T> effect = game.stage.add<T>(group, set, {.at = at, .scale = scale});
  effect->onRunOut = removeObject;
  return effect;
}

/// Plays a sprite again from its first frame.
inline void replay(Object& sprite) {
  sprite.prepare();
  sprite.play();
}

}  // namespace tumbra
