#include "engine/input.hpp"

#include <algorithm>
#include <limits>

namespace tumbra {
namespace {

constexpr std::int64_t actionKeyFinger = std::numeric_limits<std::int64_t>::min();

/// Adds the visible objects under `group` that pass `test`, topmost first.
void gather(Object& group, const auto& test, std::vector<Handle<>>& found) {
  if (!group.isVisible) return;
  std::for_each(group.members().rbegin(), group.members().rend(),
                [&](const auto& member) { gather(*member, test, found); });
  if (test(group)) found.emplace_back(group);
}

}  // namespace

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

}  // namespace tumbra
