#pragma once

#include <map>

#include "engine/button.hpp"
#include "engine/events.hpp"

namespace tumbra {

/// Leads each touch to the listening objects under it, topmost first, and then to the screen-wide
/// listeners, unless a button claims it.
class Input {
 public:
  /// While `overlay` has members, they alone take new fingers.
  Input(Object& screen, Object& overlay) : _screen(screen), _overlay(overlay) {}

  void touch(Touch touch);

  /// One more finger, on the action button if one shows.
  void actionKey(bool isDown);

  Listeners<Touch> touchListeners;

 private:
  Handle<> _screen;
  Handle<> _overlay;
  std::map<std::int64_t, Handle<Button>> _claims;  ///< By finger.
};

}  // namespace tumbra
