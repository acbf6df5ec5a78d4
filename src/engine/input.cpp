#include "engine/input.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace tumbra {
namespace {

constexpr std::int64_t actionKeyFinger = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t steeringKeyFinger = actionKeyFinger + 1;

/// Adds the visible objects under `group` that pass `test`, topmost first.
void gather(Object& group, const auto& test, std::vector<Handle<>>& found) {
  if (!group.isVisible) return;
  std::for_each(group.members().rbegin(), group.members().rend(),
                [&](const auto& member) { gather(*member, test, found); });
  if (test(group)) found.emplace_back(group);
}

}  // namespace

/// Its end lifts the finger at once, so that the listeners of the same scope still hear it.
struct Input::Strip : Mortal {
  Strip(Input& input, SteeringStrip declared) : owner(input), strip(std::move(declared)) {}

  void remove() override {
    if (isRemoved()) return;
    Mortal::remove();
    owner.endStrip(strip);
  }

  Input& owner;
  SteeringStrip strip;
};

void Input::touch(Touch touch) {
  if (const auto claim = _claims.find(touch.finger); claim != _claims.end()) {
    if (touch.phase == Phase::moved) return;
    _claims.extract(claim).mapped()->fingerUp(touch.at);
    if (touch.phase == Phase::ended) return;
  }

  // A finger that was down before an alert came is still heard to lift, or it would aim for ever.
  const bool isModal = !_overlay->members().empty() && touch.phase != Phase::ended;
  const auto listens = [&](Object& object) {
    return (object.onTouch || (touch.phase == Phase::began && object.as<Button>() != nullptr)) &&
           object.covers(touch.at);
  };
  std::vector<Handle<>> under;
  gather(isModal ? _overlay : _screen, listens, under);

  for (const Handle<>& object : under) {
    if (!object->isShown()) continue;
    if (auto* button = object->as<Button>(); button != nullptr && touch.phase == Phase::began) {
      _claims.emplace(touch.finger, *button);
      return button->fingerDown();
    }
    touch.hasHitObject = true;
    if (const auto handler = object->onTouch) handler(object, touch);
  }
  if (!isModal) {
    touchListeners.dispatch(touch);
  } else if (touch.phase == Phase::began) {
    _claims.emplace(touch.finger, Handle<Button>());
  }
}

void Input::actionKey(bool isDown) {
  if (isDown == _claims.contains(actionKeyFinger)) return;
  if (!isDown) return touch({.phase = Phase::ended, .finger = actionKeyFinger});
  std::vector<Handle<>> buttons;
  const auto isAction = [](Object& object) {
    const auto* button = object.as<Button>();
    return button != nullptr && button->isActionButton;
  };
  gather(_screen, isAction, buttons);
  if (buttons.empty()) return;
  const Pose pose = buttons.front()->screenPose();
  touch({.phase = Phase::began, .at = {pose.x, pose.y}, .finger = actionKeyFinger});
}

void Input::steeringKeys(bool isUpHeld, bool isDownHeld) {
  _isUpHeld = isUpHeld;
  _isDownHeld = isDownHeld;
  slideSteeringFinger(0);
}

std::shared_ptr<Mortal> Input::steerIn(const SteeringStrip& strip) {
  if (_strip) _strip->remove();
  _strip = std::make_shared<Strip>(*this, strip);
  return _strip;
}

void Input::endStrip(const SteeringStrip& strip) {
  // The object may drift while no strip holds it, as in a pause, but a finger held on the glass
  // would stay where it was.
  const double height = _steeringFinger ? _steeringFinger->y : strip.steered->screenPose().y;
  _leftOff.emplace(strip.steered, height);
  slideSteeringFinger(0);
}

void Input::slideSteeringFinger(double distance) {
  const bool hasStrip = _strip && !_strip->isRemoved();
  // Where an ended strip left off counts only for the first slide of the next one.
  const auto leftOff = hasStrip ? std::exchange(_leftOff, std::nullopt) : std::nullopt;
  if (!hasStrip || !(_isUpHeld || _isDownHeld)) {
    if (const auto at = std::exchange(_steeringFinger, std::nullopt)) {
      touch({.phase = Phase::ended, .at = *at, .finger = steeringKeyFinger});
    }
    return;
  }
  const SteeringStrip& strip = _strip->strip;
  const auto inStrip = [&](double y) {
    const Rect& area = strip.area;
    const Rect shown = strip.steered->boundsOfEveryFrame();
    const double scale = std::abs(strip.steered->screenPose().yScale);
    const double highest = area.y - shown.y * scale;
    const double lowest = area.y + area.height - (shown.y + shown.height) * scale;
    return Point{area.centre().x,
                 highest < lowest ? std::clamp(y, highest, lowest) : area.centre().y};
  };
  if (!_steeringFinger) {
    const bool isSameObject = leftOff && &*leftOff->first == &*strip.steered;
    _steeringFinger = inStrip(isSameObject ? leftOff->second : strip.steered->screenPose().y);
    return touch({.phase = Phase::began, .at = *_steeringFinger, .finger = steeringKeyFinger});
  }
  const double way = (_isDownHeld ? 1 : 0) - (_isUpHeld ? 1 : 0);
  const Point next = inStrip(_steeringFinger->y + way * distance);
  if (next == *_steeringFinger) return;
  _steeringFinger = next;
  touch({.phase = Phase::moved, .at = next, .finger = steeringKeyFinger});
}

}  // namespace tumbra
