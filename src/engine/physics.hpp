#pragma once

#include <memory>

#include "engine/object.hpp"

class b2World;

namespace tumbra {

/// The rigid-body world. The game moves objects by hand and by transitions as it likes: their
/// bodies follow, and collide where they are shown.
///
/// A coordinate that a transition drives is not left to physics. An object that is put back where
/// it was, or put at another height, loses its speed on that axis; one that is only shifted
/// sideways, as scrolling does, keeps it.
class Physics {
 public:
  Physics();
  Physics(const Physics&) = delete;
  Physics& operator=(const Physics&) = delete;
  ~Physics();

  /// In metres a second squared, at 30 content units to the metre.
  void setGravity(Point gravity);

  /// Gives `object` a body at its place. It must lie in groups that are not moved.
  void addBody(Object& object, const BodyOptions& options);

  /// Runs one tick. Contacts are told before they push, so what a handler removes pushes nothing.
  void step();

  [[nodiscard]] std::size_t size() const;

 private:
  class Contacts;

  /// Brings the bodies to their objects; false if a bullet had to stop at something on its way.
  bool followObjects();
  void moveObjects();

  std::unique_ptr<Contacts> _contacts;
  std::unique_ptr<b2World> _world;
};

}  // namespace tumbra
