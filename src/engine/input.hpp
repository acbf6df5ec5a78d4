#pragma once

#include <map>
#include <memory>
#include <optional>

#include "engine/button.hpp"
#include "engine/events.hpp"

namespace tumbra {

/// Where the steering keys slide their finger. It comes down in the middle of `area`, at the
/// height of `steered`, and then moves up or down as far as `steered`, held at its height, is seen
/// whole inside the area.
struct SteeringStrip {
  Rect area;
  Handle<> steered;
};

/// Leads each touch to the listening objects under it, topmost first, and then to the screen-wide
/// listeners, unless a button claims it.
class Input {
 public:
  /// While `overlay` has members, they alone take new fingers.
  Input(Object& screen, Object& overlay) : _screen(screen), _overlay(overlay) {}

  void touch(Touch touch);

  /// One more finger, on the action button if one shows.
  void actionKey(bool isDown);

  /// One more finger, in the steering strip while either key is held; both together hold it still.
  void steeringKeys(bool isUpHeld, bool isDownHeld);

  /// The strip, until the result is removed, which lifts the finger. A newer one takes its place.
  /// One that steers the same object takes up where this one left off.
  std::shared_ptr<Mortal> steerIn(const SteeringStrip& strip);

  /// Slides the steering finger `distance` the way that the keys point, bringing it down first
  /// where a key is held but no finger is.
  void slideSteeringFinger(double distance);

  Listeners<Touch> touchListeners;

 private:
  struct Strip;

  void endStrip(const SteeringStrip& strip);

  Handle<> _screen;
  Handle<> _overlay;
  std::map<std::int64_t, Handle<Button>> _claims;  ///< By finger.
  std::shared_ptr<Strip> _strip;
  std::optional<Point> _steeringFinger;
  /// The object of the strip that ended last, and the height at which that strip left off.
  std::optional<std::pair<Handle<>, double>> _leftOff;
  bool _isUpHeld = false;
  bool _isDownHeld = false;
};

}  // namespace tumbra
