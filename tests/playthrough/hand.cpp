/*
 * Turns what a player asks of two fingers into touches that reach the game after a delay. A
 * request changes the finger's recorded state at once and queues a move, and update, run before
 * each tick, hands the engine the moves that have come due. Touches and the back key wait equally
 * long, so they arrive in the order in which they were asked for.
 */
#include "playthrough/hand.hpp"

#include <algorithm>

namespace tumbra {
namespace {

/// Keeps the hand's draws apart from those of a game with the same seed.
constexpr std::uint64_t seedSalt = 0x9e3779b97f4a7c15;

Point clamped(Point point, Point least, Point most) {
  return {std::clamp(point.x, least.x, most.x), std::clamp(point.y, least.y, most.y)};
}

Point scatter(Random& random, int reach) {
  return {static_cast<double>(random(-reach, reach)), static_cast<double>(random(-reach, reach))};
}

}  // namespace

Hand::Hand(Phone& phone, std::uint64_t seed) : random(seed ^ seedSalt), _phone(phone) {}

// Checks the gap before lifting, or a refused tap would still release a held finger. The lift
// makes hold treat the finger as newly down, and both ends of the tap fall due together.
bool Hand::tap(Finger finger, Point at) {
  if (!canTap()) return false;
  lift(finger);
  hold(finger, at);
  lift(finger);
  return true;
}

bool Hand::hold(Finger finger, Point at) {
  Tip& held = tip(finger);
  if (!held.isDown && !takeTap()) return false;
  // A slide shifts the old error by at most 1 on each axis and is not bound by the tap gap. An
  // error of 6 that drifts by 1 more stays at 6.
  const Point error = held.isDown ? held.error + scatter(random, 1) : scatter(random, aimError);
  held.error = clamped(error, {-aimError, -aimError}, {aimError, aimError});
  held.at = clamped(at + held.error, {}, {screenWidth - 1, screenHeight - 1});
  send(finger, held.isDown ? Phase::moved : Phase::began);
  return true;
}

bool Hand::tap(Finger finger, std::string_view buttonId) {
  const Handle<Button> button = _phone.button(buttonId);
  return button && tap(finger, centreOf(button));
}

bool Hand::hold(Finger finger, std::string_view buttonId) {
  const Handle<Button> button = _phone.button(buttonId);
  return button && hold(finger, centreOf(button));
}

void Hand::lift(Finger finger) {
  if (isDown(finger)) send(finger, Phase::ended);
}

void Hand::liftBoth() {
  lift(Finger::left);
  lift(Finger::right);
}

bool Hand::back() {
  if (!takeTap()) return false;
  _onTheWay.push_back({.due = _phone.engine().now() + reactionTime});
  return true;
}

bool Hand::canTap() const {
  return _phone.engine().now() >= _nextTap;
}

bool Hand::isDown(Finger finger) const {
  return _tips.at(static_cast<std::size_t>(finger)).isDown;
}

void Hand::update() {
  for (; !isSettled() && _onTheWay.front().due <= _phone.engine().now(); _onTheWay.pop_front()) {
    if (const std::optional<Touch>& touch = _onTheWay.front().touch) {
      _phone.engine().touch(*touch);
    } else {
      _phone.back();
    }
  }
}

bool Hand::takeTap() {
  if (!canTap()) return false;
  // One gap serves both fingers and the back key: after a tap at 1000 ms the next is accepted from
  // 1200 ms.
  _nextTap = _phone.engine().now() + tapGap;
  return true;
}

void Hand::send(Finger finger, Phase phase) {
  // Set before the touch arrives, so that later requests build on what is already queued.
  tip(finger).isDown = phase != Phase::ended;
  _onTheWay.push_back({_phone.engine().now() + reactionTime,
                       Touch{phase, tip(finger).at, static_cast<std::int64_t>(finger)}});
}

}  // namespace tumbra
