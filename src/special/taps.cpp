/*
 * Filters touches down to taps, and plays the short effects that answer them. The listeners act
 * only on the start of a touch; the sprite sets are made once, with `TapEffects`, and shared by
 * its effects.
 */
#include "special/taps.hpp"

#include "animation/effects.hpp"

namespace tumbra {

void onTap(Game& game, Object& object, std::function<void(Object& self, Point finger)> action) {
  // Holds the flags by reference, so each touch is judged by the state of play at that moment, and
  // the game must outlive the listener.
  object.onTouch = [&flags = game.flags, action = std::move(action)](Object& self,
                                                                     const Touch& touch) {
    const bool isPlaying = flags.isStageInPlay && !flags.isGamePaused && !flags.isStageFinished;
    if (isPlaying && touch.phase == Phase::began) action(self, touch.at);
  };
}

TapEffects::TapEffects(Game& game)
    : _game(game),
      _explosion(createSpriteSet(game, bombExplosion)),
      _blood(createSpriteSet(game, {"blood_d", "blood_d", 7, 100ms, Loop::once})),
      _flash(createSpriteSet(game, {"flash", "flash", 7, 100ms, Loop::once})) {}

void TapEffects::explode(Point at) const {
  _game.sounds.play(_game.sounds.explosion);
  playEffect(_game, _game.engine.screen(), _explosion, at);
}

void TapEffects::bleed(Point at) const {
  playEffect(_game, _game.engine.screen(), _blood, at, 0.6);
}

void TapEffects::flashOnMiss(TapEffects& effects, const Touch& touch) {
  if (touch.phase != Phase::began || touch.hasHitObject) return;
  playEffect(effects._game, effects._game.engine.screen(), effects._flash, touch.at, 0.3);
}

}  // namespace tumbra
