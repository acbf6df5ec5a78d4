/*
 * Builds a modal dialog as a tree of objects in the overlay: a veil over the whole content area,
 * then the panel, the texts and a row of buttons. Later children are drawn over earlier ones, so
 * the order of insertion matters.
 */
#include "engine/alert.hpp"

#include <algorithm>

namespace tumbra {
namespace {

constexpr Color veil{10, 6, 14, 150};
constexpr Color ink{43, 26, 36};
constexpr Color paper{255, 244, 222};
constexpr Color titleColor{184, 40, 74};
constexpr Color buttonColor{29, 120, 201};
constexpr Size buttonSize{92, 32};
constexpr double buttonPitch = 108;
constexpr double panelHeight = 130;

// The group has to keep the object alive, since the local pointer ends with the call and only a
// reference is returned.
template <class T = Object>
T& add(Object& group, const Look& look, Point at, Color color) {
  const auto object = std::make_shared<T>();
  object->look = look;
  object->moveTo(at);
  object->color = color;
  group.insert(*object);
  return *object;
}

}  // namespace

void buildAlert(Engine& engine, const Alert& alert, const std::function<void(int)>& choose) {
  const Size screen = engine.settings().content;
  const std::string& font = engine.settings().alertFont;
  const Text text = engine.text(alert.text, font, 15);
  const int count = static_cast<int>(alert.buttons.size());
  // Two buttons need 216 units, so with a short text the panel is 252 wide.
  const double width = std::max({text.size.width, count * buttonPitch, 200.0}) + 36;

  Object& dialog =
      add(engine.overlay(), Shape{screen}, {screen.width / 2, screen.height / 2}, veil);
  add(dialog, Shape{{width + 5, panelHeight + 5}, 16.5}, {}, ink);
  add(dialog, Shape{{width, panelHeight}, 14}, {}, paper);
  add(dialog, engine.text(alert.title, font, 20), {0, -42}, titleColor);
  add(dialog, text, {0, -10}, ink);
  for (int number = 1; number <= count; ++number) {
    // Centres the row about the middle: two buttons stand at -54 and 54, three at -108, 0 and 108.
    const Point at{(number - (count + 1) / 2.0) * buttonPitch, 36};
    auto& button = add<Button>(dialog, Shape{buttonSize, 10}, at, buttonColor);
    button.id = alert.buttons[number - 1];
    button.restingLook = button.look;
    button.pressedLook = Shape{{buttonSize.width - 6, buttonSize.height - 4}, 9};
    button.handler = [choose, number](const ButtonEvent& event) {
      // A finger that slides off before letting go chooses nothing.
      if (event.phase == ButtonPhase::release && event.isInside) choose(number);
    };
    add(button, engine.text(button.id, font, 16), {}, Color{});
  }
}

}  // namespace tumbra
