/*
 * Makes the sprites that belong to the app instead of a stage, and puts them on the screen.
 * preload builds each through createSprite and returns them as one value. game.preloaded must hold
 * that value before preloadEffectSheets runs, which reads its sprites from there. Each frame count
 * must fit its table, or createSpriteSet throws and preload returns nothing.
 */
#include "animation/preload.hpp"

#include "animation/sprite_set.hpp"

namespace tumbra {
namespace {

// The app owns both the sheet's image and the sprite. The shorter createSpriteSet would tie the
// image to the stage.
Handle<> createSprite(Game& game, const Animation& animation, const Placement& placement) {
  return game.app.add(game.engine.screen(), createSpriteSet(game, game.app, animation), placement);
}

Handle<> createBoltVoltage(Game& game) {
  return createSprite(game, {"boltVoltage", "lighting", 11, 100ms, Loop::twice},
                      {.at = screenCentre});
}

Handle<> createBigFlame(Game& game) {
  return createSprite(game, {"flameDeath", "lighting", 12, 100ms, Loop::twice},
                      {.at = screenCentre});
}

Handle<> createLowHealth(Game& game) {
  const Handle<> overlay = createSprite(
      game, {"lowHealth", "lighting", 10, 1000ms, Loop::backAndForth}, {.at = screenCentre});
  overlay->stretchTo(screenSize);
  return overlay;
}

/// The mounts run unseen from now on, so that one is in mid-stride when it is first ridden.
RidingSprites createRidingSprites(Game& game) {
  const auto mount = [&](Name table, int count, Millis time) {
    return createSprite(game, {table, "objRunning", count, time},
                        {.at = {-100, -100}, .scale = spriteScale, .isVisible = false});
  };
  const auto mounts = [&](Name camel, Name rhino, Name bike) {
    return Mounts{mount(camel, 24, 100ms), mount(rhino, 24, 100ms), mount(bike, 12, 500ms)};
  };
  return {.kurt = mounts("riddingCamel", "rhinoRidding", "kurtBike"),
          .jane = mounts("janeCamel", "janeRhino", "janeBike")};
}

Handle<> createIndicator(Game& game, Name table, double x) {
  // Starts hidden; startPowerUp shows it and its timer hides it again. The two indicators stand 20
  // and 55 right of the centre, so both can show at once.
  return createSprite(game, {table, "lighting", 12, 1500ms},
                      {.at = {x, 20}, .scale = spriteScale * 0.9, .isVisible = false});
}

Handle<> createStopShootingSprites(Game& game) {
  return createIndicator(game, "stopShootingSprite", screenWidth / 2 + 20);
}

Handle<> createMagnetSprites(Game& game) {
  return createIndicator(game, "coinMagnetSprite", screenWidth / 2 + 55);
}

}  // namespace

Preloaded preload(Game& game) {
  return {.voltageSprite = createBoltVoltage(game),
          .bigFlameSprite = createBigFlame(game),
          .lowHealthSprite = createLowHealth(game),
          .ridingSprites = createRidingSprites(game),
          .nullifierSprite = createStopShootingSprites(game),
          .magnetSprite = createMagnetSprites(game)};
}

void preloadEffectSheets(Game& game) {
  const Preloaded& sprites = game.preloaded;
  // The riding sprites are not in this list, so a mount's sheet takes a preloadSheet call of its
  // own.
  for (const Handle<>& sprite :
       {sprites.voltageSprite, sprites.bigFlameSprite, sprites.lowHealthSprite,
        sprites.nullifierSprite, sprites.magnetSprite}) {
    preloadSheet(game, sprite);
  }
}

void preloadSheet(Game& game, const Object& sprite) {
  // The object's look must hold a Sprite, since std::get asks for that type.
  game.engine.preload(std::get<Sprite>(sprite.look).image());
}

}  // namespace tumbra
