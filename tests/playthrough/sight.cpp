/*
 * Judges speeds by comparing each actor's place with the one remembered from the look before.
 * Groups are walked down to the actors in them, and `velocity` and `ahead` answer from the newest
 * snapshot.
 */
#include "playthrough/sight.hpp"

#include <utility>

#include "game/actors.hpp"

namespace tumbra {

void Sight::look(const Game& game) {
  // The old snapshot lives on as the argument until the new one is built, so its handles still
  // hold their addresses.
  lookInto(game.engine.screen(), std::exchange(_seen, {}));
}

Point Sight::velocity(const Object& object) const {
  const auto found = _seen.find(&object);
  return found != _seen.end() ? found->second.velocity : Point{};
}

Point Sight::ahead(const Object& object, Millis time) const {
  return object.position() + velocity(object) * static_cast<double>(time.count());
}

void Sight::lookInto(const Object& group, const Snapshot& before) {
  for (const auto& member : group.members()) {
    if (member->as<Actor>() == nullptr) {
      lookInto(*member, before);
      continue;
    }
    const auto last = before.find(member.get());
    const Point step = last != before.end() ? member->position() - last->second.place : Point{};
    // Turns units a tick into units a millisecond: at 30 ticks a second, a step of 10 becomes 0.3.
    _seen.emplace(member.get(),
                  Seen{*member, member->position(), step * (ticksPerSecond / 1000.0)});
  }
}

}  // namespace tumbra
