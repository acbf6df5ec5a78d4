/*
 * Gives the special stages their shared furnishings: pictures, backgrounds, coin payments and
 * things thrown across the screen. Bombs and drops take the same path through one template, which
 * creates and launches them, and each thrower then adds what sets its own kind apart.
 */
#include "special/props.hpp"

#include "animation/sprite_set.hpp"
#include "combat/damage.hpp"
#include "game/rules.hpp"
#include "special/contacts.hpp"
#include "world/load_file_names.hpp"

namespace tumbra {
namespace {

template <std::derived_from<Actor> T>
Handle<T> toss(Game& game, const Look& look, Type type, Crossing crossing) {
  // The throw starts 20 to 240 units above the bottom edge.
  const Point from{crossing.fromX, screenHeight - game.engine.random(20, 240)};
  const auto thrown =
      game.stage.add<T>(game.layers.frontGroup, look, {.at = from, .scale = propScale});
  thrown->type = type;
  throwAcross(game, thrown, {.toX = crossing.toX});
  return thrown;
}

}  // namespace

std::vector<Image> loadImages(Game& game, std::initializer_list<std::string_view> names) {
  std::vector<Image> images;
  // Keeps the order of the names, one picture for each.
  for (const std::string_view name : names) images.push_back(game.stage.image(name));
  return images;
}

Background createStageBackground(Game& game) {
  return createBackground(game,
                          loadFileNameTables(game.progress.current, game.hero.isKurt).backgroundFN);
}

void payCoins(Game& game, Object& layer, int coins, Point from, Point to) {
  earnCoins(game, coins);
  game.sounds.play(game.sounds.coinCollect);
  // One coin flies whatever the amount, so a payment of 5 looks like a payment of 1.
  flyCoin(game, layer, createSpriteSet(game, spinningCoin), from, to, 0.3);
}

Handle<Shot> throwBomb(Game& game, const Look& look, Crossing crossing) {
  const auto bomb = toss<Shot>(game, look, Type::bulletBomb, crossing);
  bomb->power = bombPower;
  bomb->onCollision = contactRules(game);
  return bomb;
}

Drops::Drops(Game& game)
    : health(game.stage.image("health.png")), death1(game.stage.image("itemdeath1.png")) {}

void throwDrop(Game& game, const Drops& drops, Crossing crossing) {
  // One draw decides both the picture and the item's name, so what is seen is what is collected.
  const bool heals = game.engine.random(1, 2) == 1;
  toss<Collectable>(game, heals ? drops.health : drops.death1, Type::collectable, crossing)->name =
      heals ? Item::health : Item::death1;
}

}  // namespace tumbra
