/*
 * Gives the menus a common base: a group of objects, a flag in game.menus and one handler for all
 * the buttons. Showing and hiding change the group and the flag together, and the handler checks
 * the flags at each press, so a screen left visible under another does not answer. PictureScreen
 * builds on this with a fixed frame and a picture that is replaced at each showing.
 */
#include "menus/screen.hpp"

#include <utility>

namespace tumbra {

ButtonHandler gatedHandler(Game& game, Screen::Flag flag, Screen::PressHandler onPress) {
  MenuFlags alone = noMenu;
  if (flag != nullptr) alone.*flag = true;
  return [&game, alone, onPress = std::move(onPress)](const ButtonEvent& event) {
    // Compares the whole set of flags, so a second flag that is set silences the button too.
    if (event.phase != ButtonPhase::press || game.menus != alone) return;
    game.sounds.play(game.sounds.menuSelect);
    onPress(event.id);
  };
}

Screen::Screen(Game& game, Flag flag, PressHandler onPress)
    : _game(game),
      _flag(flag),
      _handler(gatedHandler(game, flag, std::move(onPress))),
      _group(game.app.add(game.layers.frontGroup, Group{}, {.isVisible = false})) {}

void Screen::present() {
  _group->toFront();
  setShown(true);
}

void Screen::vanish() {
  setShown(false);
}

void Screen::setShown(bool isShown) {
  _group->isVisible = isShown;
  // Without a flag only the visibility changes.
  if (_flag != nullptr) _game.menus.*_flag = isShown;
}

Handle<> Screen::add(const Look& look, const Placement& placement) {
  return _game.app.add(_group, look, placement);
}

Handle<> Screen::addImage(std::string_view image, const Placement& placement) {
  return add(_game.app.image(image), placement);
}

void Screen::addBackdrop(std::string_view image, Color tint) {
  addImage(image, {.at = screenCentre, .color = tint})->stretchTo(screenSize);
}

Handle<> Screen::addButton(std::string_view image, std::string id, const Placement& placement,
                           std::optional<Text> label) {
  return _game.app.addButton(
      _group, {.image = image, .id = std::move(id), .handler = _handler, .label = std::move(label)},
      placement);
}

void Screen::addCornerButton(std::string id) {
  const Handle<> button = addButton("buttonContinue.png", std::move(id), {.scale = spriteScale});
  // Placed in a second step, since the position depends on the size of the finished button.
  button->moveTo({screenWidth - button->width() / 2, screenHeight - button->height()});
}

PictureScreen::PictureScreen(Game& game, Flag flag, std::string buttonId,
                             const std::function<void()>& onPress)
    : Screen(game, flag, [onPress](const std::string&) { onPress(); }),
      _frame(add(Shape{screenSize}, {.at = screenCentre, .color = black})),
      _picture(game.engine) {
  addCornerButton(std::move(buttonId));
}

void PictureScreen::present(std::string_view image) {
  // Drops the picture before, which would otherwise stay in the frame with the new one.
  _picture.clear();
  scaleToWidth(_picture.add(_frame, _picture.image(image)), screenWidth);
  Screen::present();
}

void PictureScreen::vanish() {
  _picture.clear();
  Screen::vanish();
}

void scaleToWidth(Object& picture, double width) {
  // Bounds 960 wide, brought to a width of 480, give a scale of 0.5.
  picture.setScale(width / picture.bounds().width);
}

}  // namespace tumbra
