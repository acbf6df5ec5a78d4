#pragma once

#include <map>

#include "game/game.hpp"

namespace tumbra {

/// Judges speeds as the eye does: by how far each thing has moved since the last tick.
class Sight {
 public:
  /// To be called once before each tick.
  void look(const Game& game);

  /// In content units a millisecond; nothing for what has only just appeared.
  [[nodiscard]] Point velocity(const Object& object) const;

  /// Where the object will be after `time`, if it keeps its course.
  [[nodiscard]] Point ahead(const Object& object, Millis time) const;

 private:
  struct Seen {
    Handle<> object;  ///< Keeps its address from being used again.
    Point place;
    Point velocity;
  };
  using Snapshot = std::map<const Object*, Seen>;

  void lookInto(const Object& group, const Snapshot& before);

  Snapshot _seen;
};

}  // namespace tumbra
