/*
 * Keeps timers and transitions as shared tasks that end by being marked as removed and are swept
 * out at the end of a later pass over their list. A transition begins by copying its object's pose
 * and writing its id as the driver of each part with a finite target. `moveObjects` changes a part
 * only while that id still stands there, so the latest to begin wins, and `completeTransitions`
 * ends those whose time is up.
 */
#include "engine/scheduler.hpp"

#include <algorithm>

namespace tumbra {
namespace {

// A part's index here is also its index in `Tween::to` and in an object's `_drivers`, so
// `startTransition` must fill `to` in this order.
constexpr std::array poseParts{&Pose::x,      &Pose::y,        &Pose::xScale,
                               &Pose::yScale, &Pose::rotation, &Pose::alpha};

/// Calls `run` for each live task that was there at the start; `run` may start and end tasks.
void forEachLive(auto& tasks, const auto& run) {
  // The count is fixed first, so a task that `run` starts waits for the next pass. An index stays
  // good when the list grows, where an iterator would not.
  for (std::size_t i = 0, count = tasks.size(); i < count; ++i) {
    if (!tasks[i]->isRemoved()) run(*tasks[i]);
  }
  std::erase_if(tasks, [](const auto& task) { return task->isRemoved(); });
}

}  // namespace

struct Scheduler::Timer : Mortal {
  Millis due{};
  std::function<void()> action;
};

struct Scheduler::Tween : Mortal {
  explicit Tween(Object& target) : object(target) {}

  Handle<> object;
  std::uint64_t id = 0;
  Millis start{};
  Millis time{};
  std::optional<Pose> from;  ///< None during the delay.
  std::array<std::optional<double>, poseParts.size()> to;
  std::function<void(Object&)> onComplete;
};

std::shared_ptr<Mortal> Scheduler::startTimer(Millis due, std::function<void()> action) {
  // Apart from its count, as in a scope: the scope that owns a task keeps a weak entry of it.
  // NOLINTNEXTLINE(modernize-make-shared)
  const auto& timer = _timers.emplace_back(std::shared_ptr<Timer>(new Timer()));
  timer->due = due;
  timer->action = std::move(action);
  return timer;
}

std::shared_ptr<Mortal> Scheduler::startTransition(Millis now, Object& object,
                                                   Transition transition) {
  // NOLINTNEXTLINE(modernize-make-shared): as for a timer.
  const auto& tween = _tweens.emplace_back(std::shared_ptr<Tween>(new Tween(object)));
  tween->id = ++_lastId;
  tween->start = now + transition.delay;
  tween->time = transition.time;
  tween->to = {transition.x,     transition.y,        transition.scale,
               transition.scale, transition.rotation, transition.alpha};
  tween->onComplete = std::move(transition.onComplete);
  if (transition.delay <= 0ms) begin(*tween);
  return tween;
}

void Scheduler::begin(Tween& tween) {
  tween.from = *tween.object;
  for (std::size_t i = 0; i < poseParts.size(); ++i) {
    // A part without a finite target is not claimed, which is what lets `moveObjects` read `to`
    // unchecked.
    if (tween.to[i] && std::isfinite(*tween.to[i])) tween.object->_drivers[i] = tween.id;
  }
}

void Scheduler::runTimers(Millis now) {
  forEachLive(_timers, [&](Timer& timer) {
    if (timer.due > now) return;
    timer.remove();
    timer.action();
  });
}

void Scheduler::moveObjects(Millis now) {
  forEachLive(_tweens, [&](Tween& tween) {
    if (now < tween.start) return;
    if (!tween.from) begin(tween);
    Object& object = tween.object;
    const Millis elapsed = now - tween.start;
    // Testing for the end first also keeps a zero time out of the division. With a time of 200ms,
    // 50ms after the start gives 0.25.
    const double share = elapsed >= tween.time ? 1 : elapsed / (tween.time * 1.0);
    for (std::size_t i = 0; i < poseParts.size(); ++i) {
      if (object._drivers[i] != tween.id) continue;
      const auto part = poseParts[i];
      object.*part = std::lerp((*tween.from).*part, *tween.to[i], share);
      object.body._isXDriven |= part == &Pose::x;
      object.body._isYDriven |= part == &Pose::y;
    }
  });
}

void Scheduler::completeTransitions(Millis now) {
  forEachLive(_tweens, [&](Tween& tween) {
    if (!tween.object) return tween.remove();
    // A transition of no time that starts at 500ms lasts until 501ms, so a call with the same
    // `now` leaves it for a later `moveObjects` to apply.
    if (now < tween.start + std::max(tween.time, 1ms)) return;
    tween.remove();
    if (tween.onComplete) tween.onComplete(tween.object);
  });
}

std::size_t Scheduler::size() const {
  return std::ranges::count(_timers, false, &Timer::isRemoved) +
         std::ranges::count(_tweens, false, &Tween::isRemoved);
}

}  // namespace tumbra
