#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "engine/lifetime.hpp"
#include "engine/units.hpp"

namespace tumbra {

class Object;

enum class Phase { began, moved, ended };

struct Touch {
  Phase phase = Phase::began;
  Point at;
  std::int64_t finger = 0;
  bool hasHitObject = false;  ///< A listening object lay under the finger.
};

enum class Key { back };

struct KeyEvent {
  Key key = Key::back;
  bool isDown = true;
};

struct Collision {
  Phase phase;  ///< "began" or "ended".
  Object& other;
  Point point;  ///< The middle of the touching edge, from the listening object's centre.
};

/// The listeners of one event, called in the order in which they were added. One that is added
/// during the event first runs at the next; one that is removed during it does not run again.
template <class... Event>
class Listeners {
 public:
  /// Adds a function with what it works on, unless that pair is listening already (then null).
  template <class Context>
  std::shared_ptr<Mortal> add(void (*function)(Context&, const Event&...), Context& context) {
    const Identity identity{reinterpret_cast<void (*)()>(function), &context};
    std::erase_if(_entries, [](const auto& entry) { return entry->isRemoved(); });
    if (std::ranges::count(_entries, identity, &Entry::identity) > 0) return nullptr;
    const auto& entry = _entries.emplace_back(std::make_shared<Entry>());
    entry->identity = identity;
    entry->call = [function, &context](const Event&... event) { function(context, event...); };
    return entry;
  }

  void dispatch(const Event&... event) const {
    for (const auto& entry : std::vector(_entries)) {
      if (!entry->isRemoved()) entry->call(event...);
    }
  }

  [[nodiscard]] std::size_t size() const {
    return std::ranges::count(_entries, false, &Entry::isRemoved);
  }

 private:
  using Identity = std::pair<void (*)(), const void*>;
  struct Entry : Mortal {
    Identity identity;
    std::function<void(const Event&...)> call;
  };

  std::vector<std::shared_ptr<Entry>> _entries;
};

}  // namespace tumbra
