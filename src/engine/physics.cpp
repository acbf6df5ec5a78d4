/*
 * Ties display objects to a Box2D world whose bodies point to their objects. A step first brings
 * the bodies to where the game has put the objects and tells the contacts found there; then Box2D
 * moves the bodies for one tick, and the objects follow by the difference. Contacts are only noted
 * while Box2D has the world locked and are told between its steps, so handlers can remove objects.
 * Objects count in content units and degrees, the world in metres and radians.
 */
#include "engine/physics.hpp"

#include <box2d/box2d.h>

#include <algorithm>
#include <utility>

namespace tumbra {
namespace {

constexpr double unitsPerMetre = 30;
constexpr int velocityIterations = 8;
constexpr int positionIterations = 3;

/// Keeps infinities and NaN, which would trip Box2D's assertions, out of the world.
float sane(double value) {
  constexpr double largest = 1e5;
  // NaN is handled apart, because no comparison with it holds and a clamp would let it through.
  return std::isnan(value) ? 0.0F : static_cast<float>(std::clamp(value, -largest, largest));
}

b2Vec2 toVector(Point p) {
  return {sane(p.x), sane(p.y)};
}

b2Vec2 toMetres(Point p) {
  // 60 units are 2 metres. The limit in `sane` applies to the metres.
  return toVector(p * (1 / unitsPerMetre));
}

Point toUnits(b2Vec2 v) {
  return Point{v.x, v.y} * unitsPerMetre;
}

Object& objectOf(b2Body& body) {
  // `addBody` stores this pointer, which owns nothing, so a body has to go before its object does.
  return *reinterpret_cast<Object*>(body.GetUserData().pointer);  // NOLINT(*-no-int-to-ptr)
}

void forEachBody(b2World& world, const auto& visit) {
  // The next body is read after the visit, so `visit` must not destroy the body it is given.
  for (b2Body* body = world.GetBodyList(); body != nullptr; body = body->GetNext()) {
    visit(*body, objectOf(*body));
  }
}

/// The fixtures near a bullet's way that it can touch and does not touch yet.
class Obstructions : public b2QueryCallback {
 public:
  explicit Obstructions(b2Fixture& bullet) : _bullet(bullet) {}

  bool ReportFixture(b2Fixture* fixture) override {
    b2Body* own = _bullet.GetBody();
    const b2Body* other = fixture->GetBody();
    // Returning true lets the query go on to the next fixture. The filter is Box2D's own default
    // rule, so the sweep agrees with the contacts that the world will make.
    if (other == own || !b2ContactFilter().ShouldCollide(&_bullet, fixture)) return true;
    // Box2D makes no contact between two bodies when neither is dynamic, so a stop there would
    // report nothing.
    if (own->GetType() != b2_dynamicBody && other->GetType() != b2_dynamicBody) return true;
    // What the bullet touches already has been noted. Counting it again would hold the bullet at
    // its starting point.
    for (const b2ContactEdge* edge = own->GetContactList(); edge != nullptr; edge = edge->next) {
      if (edge->other == other && edge->contact->IsTouching()) return true;
    }
    fixtures.push_back(fixture);
    return true;
  }

  std::vector<b2Fixture*> fixtures;

 private:
  b2Fixture& _bullet;
};

/// The first place on a bullet's way to `goal` at which it overlaps something new, or `goal`.
b2Vec2 sweep(b2Body& bullet, b2Vec2 goal, b2Rot angle) {
  constexpr float stride = 2 / unitsPerMetre;  // Well under the size of any shot.
  constexpr int mostStrides = 1000;            // By then it has long left the screen.
  // Only the first fixture in the list is swept.
  b2Fixture& fixture = *bullet.GetFixtureList();
  const b2Vec2 start = bullet.GetPosition();
  b2AABB way;
  b2AABB end;
  fixture.GetShape()->ComputeAABB(&way, {start, angle}, 0);
  fixture.GetShape()->ComputeAABB(&end, {goal, angle}, 0);
  // One box around both ends covers the whole way and picks the few fixtures worth probing.
  way.Combine(end);
  Obstructions near(fixture);
  bullet.GetWorld()->QueryAABB(&near, way);
  if (near.fixtures.empty()) return goal;

  b2Vec2 direction = goal - start;
  // `Normalize` returns the length it had. A way of 100 units takes about 50 probes of 2 units
  // each; the goal itself is not probed, as the world's step finds contacts there.
  const int strides = std::min(static_cast<int>(direction.Normalize() / stride), mostStrides);
  for (int i = 0; i < strides; ++i) {
    const b2Transform probe(start + static_cast<float>(i) * stride * direction, angle);
    for (b2Fixture* other : near.fixtures) {
      if (b2TestOverlap(fixture.GetShape(), 0, other->GetShape(), 0, probe,
                        other->GetBody()->GetTransform())) {
        return probe.p;
      }
    }
  }
  return goal;
}

}  // namespace

/// Collects contacts while the world is locked, to tell them when handlers may do as they like.
class Physics::Contacts : public b2ContactListener {
 public:
  void BeginContact(b2Contact* contact) override { note(*contact, Phase::began); }
  void EndContact(b2Contact* contact) override { note(*contact, Phase::ended); }

  void tell() {
    // The list is emptied first, so contacts noted while a handler runs go into a fresh one and
    // not into the one being walked.
    for (const Event& event : std::exchange(_events, {})) {
      for (const auto& [self, other] : {std::pair(event.a, event.b), std::pair(event.b, event.a)}) {
        // Both sides are told in turn, each with the point measured from its own place. The
        // handler is copied because removing the object clears it, and `other` is tested because
        // an earlier handler may have removed it.
        const auto handler = self->onCollision;
        if (handler && other) handler(self, {event.phase, other, event.point - self->position()});
      }
    }
  }

 private:
  struct Event {
    Handle<> a;
    Handle<> b;
    Phase phase;
    Point point;
  };

  void note(b2Contact& contact, Phase phase) {
    Object& a = objectOf(*contact.GetFixtureA()->GetBody());
    Object& b = objectOf(*contact.GetFixtureB()->GetBody());
    // Destroying a body ends its contacts. Those endings arrive with the object already marked as
    // removed and are not told.
    if (a.isRemoved() || b.isRemoved() || (!a.onCollision && !b.onCollision)) return;
    Point point = (a.position() + b.position()) * 0.5;  // Sensors have no touching edge.
    if (const int count = contact.GetManifold()->pointCount; count > 0) {
      b2WorldManifold edge;
      contact.GetWorldManifold(&edge);
      // With a single point both indices are 0 and the mean is that point; two points give the
      // middle between them.
      point = toUnits(0.5F * (edge.points[0] + edge.points[count - 1]));
    }
    _events.push_back({a, b, phase, point});
  }

  std::vector<Event> _events;
};

Physics::Physics()
    : _contacts(std::make_unique<Contacts>()), _world(std::make_unique<b2World>(b2Vec2_zero)) {
  // The world keeps a bare pointer to the listener. `_contacts` is declared before `_world` and so
  // is destroyed after it.
  _world->SetContactListener(_contacts.get());
  _world->SetAllowSleeping(false);  // A sleeping body would miss what is moved into it by hand.
  // Otherwise the steps of no time in `step` would clear the applied forces before the real step
  // could use them.
  _world->SetAutoClearForces(false);
}

Physics::~Physics() {
  // Objects may outlive the world, and their `Body` must not reach into it afterwards.
  forEachBody(*_world, [](b2Body&, Object& object) { object.body._body = nullptr; });
}

void Physics::setGravity(Point gravity) {
  _world->SetGravity(toVector(gravity));
}

void Physics::addBody(Object& object, const BodyOptions& options) {
  // An object has at most one body; a second request changes nothing.
  if (object.isRemoved() || object.body._body != nullptr) return;
  b2BodyDef definition;
  definition.type = options.type == BodyType::dynamic     ? b2_dynamicBody
                    : options.type == BodyType::kinematic ? b2_kinematicBody
                                                          : b2_staticBody;
  definition.position = toMetres(object.position());
  definition.angle = sane(toRadians(object.rotation));
  definition.fixedRotation = options.isFixedRotation;
  definition.bullet = options.isBullet;
  definition.userData.pointer = reinterpret_cast<std::uintptr_t>(&object);
  b2Body* body = object.body._body = _world->CreateBody(&definition);
  // With both places equal to the present one, the first step sees no move by hand.
  object.body._beforeStep = object.body._afterStep = object.position();

  const auto attach = [&](const b2Shape& shape) {
    b2FixtureDef fixture;
    fixture.shape = &shape;
    fixture.density = sane(options.density);
    fixture.friction = sane(options.friction);
    fixture.restitution = sane(options.bounce);
    fixture.filter.categoryBits = options.filter.category;
    fixture.filter.maskBits = options.filter.mask;
    // A bullet reports what it meets but neither pushes nor is pushed.
    fixture.isSensor = options.isSensor || options.isBullet;
    body->CreateFixture(&fixture);
  };
  const auto attachPolygon = [&](const Polygon& polygon) {
    std::array<b2Vec2, std::tuple_size_v<Polygon>> corners;
    std::ranges::transform(polygon, corners.begin(), toMetres);
    b2PolygonShape shape;
    shape.Set(corners.data(), corners.size());
    attach(shape);
  };
  std::ranges::for_each(options.shapes, attachPolygon);
  // A circle and polygons may be combined. The box from the object's size serves only when neither
  // is given.
  if (options.radius > 0) {
    b2CircleShape shape;
    shape.m_radius = sane(options.radius / unitsPerMetre);
    attach(shape);
  } else if (options.shapes.empty()) {
    // Box2D takes no polygon without area, so an object 0 wide and 40 high gets a box of 1 by 40.
    attachPolygon(box(std::max(object.width(), 1.0), std::max(object.height(), 1.0)));
  }
}

bool Physics::followObjects() {
  bool haveAllArrived = true;
  for (const bool bullets : {false, true}) {  // Their targets must be in place first.
    forEachBody(*_world, [&](b2Body& body, Object& object) {
      if (body.IsBullet() != bullets) return;
      const b2Vec2 goal = toMetres(object.position());
      const float angle = sane(toRadians(object.rotation));
      const b2Vec2 place = bullets ? sweep(body, goal, b2Rot(angle)) : goal;
      // `sweep` returns the goal itself when nothing is in the way, so the exact comparison holds.
      haveAllArrived = haveAllArrived && place == goal;
      if (place != body.GetPosition() || angle != body.GetAngle()) body.SetTransform(place, angle);
    });
  }
  return haveAllArrived;
}

void Physics::step() {
  // A step of no time finds contacts and moves nothing.
  constexpr int mostStops = 4;
  // A bullet with two targets on its way halts at the first, where the contact is found and told.
  // The next round passes over what it now touches and halts at the second, and the third takes it
  // to its goal.
  for (int stop = 0; stop < mostStops; ++stop) {
    const bool isLastStop = followObjects();
    _world->Step(0, 0, 0);
    _contacts->tell();
    if (isLastStop) break;
  }
  followObjects();  // The handlers may have moved things.

  forEachBody(*_world, [](b2Body& body, Object& object) {
    Body& state = object.body;
    b2Vec2 velocity = body.GetLinearVelocity();
    // If the last step took the object from 100 to 104, setting it back to 100 stops it on this
    // axis, while setting it to 90 counts as a shift and keeps its speed. On the other axis any
    // change stops it.
    const bool isPutBack = object.x != state._afterStep.x && object.x == state._beforeStep.x;
    if (state._isXDriven || isPutBack) velocity.x = 0;
    if (state._isYDriven || object.y != state._afterStep.y) velocity.y = 0;
    body.SetLinearVelocity(velocity);
    state._beforeStep = object.position();
  });
  _world->Step(1.0F / ticksPerSecond, velocityIterations, positionIterations);
  _world->ClearForces();
  moveObjects();
  _contacts->tell();
}

void Physics::moveObjects() {
  forEachBody(*_world, [](b2Body& body, Object& object) {
    Body& state = object.body;
    // The flags last for one tick, so whatever drives a coordinate has to set them again each
    // time.
    const bool isXDriven = std::exchange(state._isXDriven, false);
    const bool isYDriven = std::exchange(state._isYDriven, false);
    b2Vec2 velocity = body.GetLinearVelocity();
    // By differences, so that an object that physics did not move keeps its place exactly.
    Point moved = toUnits(body.GetPosition() - toMetres(object.position()));
    // The collision may have given the body speed on a driven axis. Both that and the way it went
    // are dropped, and `followObjects` puts the body back.
    if (isXDriven) moved.x = velocity.x = 0;
    if (isYDriven) moved.y = velocity.y = 0;
    body.SetLinearVelocity(velocity);
    object.moveTo(object.position() + moved);
    object.rotation += toDegrees(body.GetAngle() - sane(toRadians(object.rotation)));
    state._afterStep = object.position();
  });
}

std::size_t Physics::size() const {
  return _world->GetBodyCount();
}

void Body::destroy() {
  // Cleared before the call, so destroying twice does nothing.
  if (b2Body* body = std::exchange(_body, nullptr)) body->GetWorld()->DestroyBody(body);
}

// Without a body these calls do nothing. Forces, torques and impulses reach Box2D in its own
// units; only velocities are converted. A force acts through the next full step and is then
// cleared.
void Body::applyForce(Point force) {
  if (_body != nullptr) _body->ApplyForceToCenter(toVector(force), true);
}

void Body::applyTorque(double torque) {
  if (_body != nullptr) _body->ApplyTorque(sane(torque), true);
}

void Body::applyLinearImpulse(Point impulse) {
  if (_body != nullptr) _body->ApplyLinearImpulseToCenter(toVector(impulse), true);
}

void Body::applyAngularImpulse(double impulse) {
  if (_body != nullptr) _body->ApplyAngularImpulse(sane(impulse), true);
}

void Body::setLinearVelocity(Point velocity) {
  if (_body != nullptr) _body->SetLinearVelocity(toMetres(velocity));
}

Point Body::linearVelocity() const {
  return _body != nullptr ? toUnits(_body->GetLinearVelocity()) : Point{};
}

}  // namespace tumbra
