/*
 * Makes things through the engine, keeps a weak entry for each, and ends those still alive when
 * cleared. The entries keep nothing alive, whereas pictures are held until `clear`, which stops
 * `Textures::sweep` from dropping their sheets.
 */
#include "engine/scope.hpp"

#include <utility>

namespace tumbra {

void Scope::clear() {
  // The list is moved out first, so a nested `clear` or `own` works on a fresh one. The newest
  // entries end first.
  for (auto owned = std::exchange(_owned, {}); !owned.empty(); owned.pop_back()) {
    if (const auto mortal = owned.back().lock()) mortal->remove();
  }
  _pictures.clear();
}

Ticket Scope::own(const std::shared_ptr<Mortal>& mortal) {
  // Forgetting the dead only when the list is full keeps the cost of each entry constant.
  if (_owned.size() == _owned.capacity()) {
    std::erase_if(_owned, [](const auto& entry) { return entry.expired(); });
    // If 5 of 8 entries are still alive, this makes room for 10, so at least as many again fit
    // before the next sweep.
    _owned.reserve(2 * _owned.size());
  }
  _owned.emplace_back(mortal);
  return Ticket(mortal);
}

void Scope::place(Object& object, Object& group, const Look& look, const Placement& placement) {
  object.look = look;
  object.moveTo(placement.at);
  object.setScale(placement.scale);
  object.rotation = placement.rotation;
  object.anchor = placement.anchor;
  object.color = placement.color;
  object.isVisible = placement.isVisible;
  object.play();
  group.insert(object);
}

Handle<Button> Scope::addButton(Object& group, ButtonOptions options, const Placement& placement) {
  const Handle<Button> button = add<Button>(group, image(options.image), placement);
  button->id = std::move(options.id);
  button->handler = std::move(options.handler);
  button->restingLook = button->look;
  button->pressedLook = options.pressedImage.empty() ? button->look : image(options.pressedImage);
  // The label goes into the button itself as its group, at the centre of the bounds that the
  // button has once placed.
  if (options.label) add(button, *options.label, {.at = button->bounds().centre()});
  return button;
}

Image Scope::image(std::string_view name) {
  return {picture(std::filesystem::path("images") / name)};
}

PictureRef Scope::picture(const std::filesystem::path& file) {
  return *_pictures.insert(_engine._pictures.find(_engine.settings().assets / file)).first;
}

void Scope::preloadPictures() const {
  for (const PictureRef& held : _pictures) _engine.preload(held);
}

Ticket Scope::after(Millis delay, std::function<void()> action) {
  return own(_engine._scheduler.startTimer(_engine.now() + delay, std::move(action)));
}

Ticket Scope::transition(Object& object, Transition transition) {
  return own(_engine._scheduler.startTransition(_engine.now(), object, std::move(transition)));
}

}  // namespace tumbra
