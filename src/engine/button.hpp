#pragma once

#include <functional>
#include <string>

#include "engine/object.hpp"

namespace tumbra {

enum class ButtonPhase { press, release };

struct ButtonEvent {
  ButtonPhase phase;
  std::string id;
  bool isInside = true;  ///< A finger may lift far from the button.
};

using ButtonHandler = std::function<void(const ButtonEvent&)>;

/// Claims the finger that comes down on it, and hears of its lifting wherever that happens.
class Button : public Object {
 public:
  std::string id;
  ButtonHandler handler;
  Look restingLook;
  Look pressedLook;
  bool isActionButton = false;  ///< The keyboard's action key presses it.

  void remove() override;

 private:
  friend class Input;

  void fingerDown();
  void fingerUp(Point at);

  int _fingers = 0;
};

}  // namespace tumbra
