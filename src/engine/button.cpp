/*
 * Counts the fingers on a button to choose its look, and tells the handler of each press and
 * release.
 */
#include "engine/button.hpp"

namespace tumbra {

void Button::remove() {
  handler = nullptr;
  Object::remove();
}

void Button::fingerDown() {
  ++_fingers;
  look = pressedLook;
  // The copy keeps the function alive while it runs, even if it removes the button and so clears
  // `handler`.
  if (const ButtonHandler call = handler) call({ButtonPhase::press, id});
}

void Button::fingerUp(Point at) {
  if (--_fingers == 0) look = restingLook;
  if (const ButtonHandler call = handler) call({ButtonPhase::release, id, covers(at)});
}

}  // namespace tumbra
