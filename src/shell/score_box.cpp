/*
 * Draws the box with the stage's gains and makes its buttons, all within scene.box, so that
 * clearing this one scope takes the whole box away. showScoreBox returns the rectangle by which
 * its callers then place the buttons they get from addBoxButton.
 */
#include "shell/score_box.hpp"

#include "game/text.hpp"

namespace tumbra {

Rect showScoreBox(Scene& scene, const ScoreBoxStyle& style) {
  Game& game = scene.game;
  const auto add = [&](const Look& look, const Placement& placement) {
    return scene.box.add(game.engine.screen(), look, placement);
  };
  const auto number = [&](std::string text) {
    return game.engine.text(std::move(text), fontName, defaultFontSize);
  };
  const Size size{screenWidth * 3 / 5, style.height};
  const Point corner = screenCentre - Point{size.width, size.height} * 0.5;
  add(Shape{size, style.cornerRadius}, {.at = screenCentre, .color = {0, 0, 0, 150}});
  add(game.engine.text(style.title, fontName_text, textFontSize),
      {.at = {screenCentre.x, corner.y}, .anchor = anchor::top, .color = {0, 255, 0}});

  // Coins spent count against the gain: from 250 at the start, 100 paid for a kill-all and 30
  // collected show as -70.
  const Text coins = number(std::to_string(game.progress.coinCount - scene.oldCoinCount));
  // With text 20 high, the coin row lies 15 above the centre and the XP row 15 below it.
  const Point coinRow = screenCentre + Point{0, 5 - coins.size.height};
  const Point xpRow = coinRow + Point{0, 1.5 * coins.size.height};
  // The number ends where the picture begins, so the rows stay aligned however long the numbers
  // grow.
  add(coins, {.at = coinRow, .anchor = anchor::right, .color = yellow});
  add(scene.box.image("coinFace.png"), {.at = coinRow, .scale = 0.3, .anchor = anchor::left});
  add(number(wholeNumber(game.hero.score - scene.oldScore)),
      {.at = xpRow, .anchor = anchor::right});
  add(number(style.xpLabel), {.at = xpRow, .anchor = anchor::left});
  return {corner.x, corner.y, size.width, size.height};
}

// The handler keeps a reference to scene, which must outlive the button.
ButtonHandler stageButtonHandler(Scene& scene, StageButtonAction action) {
  return gatedHandler(scene.game, nullptr,
                      [&scene, action](const std::string& id) { action(scene, id); });
}

Handle<Button> addBoxButton(Scene& scene, const char* image, const char* id,
                            StageButtonAction action) {
  // No position is given: the callers need the button's size first, and then move it.
  return scene.box.addButton(
      scene.game.engine.screen(),
      {.image = image, .id = id, .handler = stageButtonHandler(scene, action)},
      {.scale = spriteScale});
}

}  // namespace tumbra
