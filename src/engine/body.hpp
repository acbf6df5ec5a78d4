#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/units.hpp"

class b2Body;

namespace tumbra {

/// Two bodies touch only when the mask of each holds the category of the other.
struct Filter {
  std::uint16_t category = 1;
  std::uint16_t mask = 0xffff;
};

/// A convex outline about a body's centre, in either winding. It does not scale with the picture.
using Polygon = std::array<Point, 4>;

constexpr Polygon box(double left, double top, double right, double bottom) {
  return {{{left, top}, {right, top}, {right, bottom}, {left, bottom}}};
}

constexpr Polygon box(double width, double height) {
  return box(-width / 2, -height / 2, width / 2, height / 2);
}

enum class BodyType { fixed, kinematic, dynamic };

struct BodyOptions {
  BodyType type = BodyType::dynamic;
  std::vector<Polygon> shapes;  ///< With no shape and no radius, the object's own outline.
  double radius = 0;
  double density = 0.01;
  double friction = 0.3;
  double bounce = 0.2;
  Filter filter;
  bool isSensor = false;  ///< Reports its contacts, but pushes nothing and is not pushed.
  bool isBullet = false;  ///< A sensor that meets all on its way, however fast it is moved.
  bool isFixedRotation = false;
};

/// The physical side of a display object. Without one, or after its removal, it does nothing.
/// Forces, impulses and torques act at the centre, in the units of the world's gravity.
class Body {
 public:
  /// Acts for one tick.
  void applyForce(Point force);
  void applyTorque(double torque);
  void applyLinearImpulse(Point impulse);
  void applyAngularImpulse(double impulse);

  /// In content units a second.
  void setLinearVelocity(Point velocity);
  [[nodiscard]] Point linearVelocity() const;

 private:
  friend class Object;
  friend class Physics;
  friend class Scheduler;

  void destroy();

  b2Body* _body = nullptr;  ///< Owned by the world.
  Point _beforeStep;        ///< The object's place as the last step found it...
  Point _afterStep;         ///< ...and as it left it: any change since was made by hand.
  bool _isXDriven = false;  ///< A transition has set this coordinate for the coming step.
  bool _isYDriven = false;
};

}  // namespace tumbra
