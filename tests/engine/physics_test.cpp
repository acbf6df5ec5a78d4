/*
 * Pins down the motion and contacts on which the game is tuned, in a world with gravity and one
 * fixed floor. Each test adds bodies, pushes them by impulse, force or transition, and runs whole
 * ticks before it compares positions and collisions. Positions are in screen units with y growing
 * downward, so upward pushes are negative. The exact figures matter: the jump's height and length
 * are what the hero's controls rely on.
 */
#include <gmock/gmock.h>

#include <limits>

#include "engine/rig.hpp"

namespace tumbra {
namespace {

using testing::ElementsAre;

class PhysicsTest : public EngineTest {
 protected:
  PhysicsTest() {
    engine.physics.setGravity({0, 15});
    // The floor's top is at 322 - 60 = 262. A hero 70 high would stand at 227 by that sum and
    // comes to rest at about 226.6.
    body({480, 322}, {.type = BodyType::fixed, .shapes = {box(960, 120)}, .bounce = 0});
  }

  Handle<> body(Point at, const BodyOptions& options) {
    const Handle<> object = square(at);
    engine.physics.addBody(object, options);
    return object;
  }

  Handle<> hero(Point at = {120, 200}) {
    return body(at, {.shapes = {box(20, 70)},
                     .density = 1,
                     .friction = 2,
                     .bounce = 0,
                     .isFixedRotation = true});
  }

  /// A shot that counts its hits in `hits` and is removed at the first.
  void shoot(Point from, Point to, Millis time, BodyOptions options = {.isBullet = true}) {
    options.shapes = {box(10, 10)};
    const Handle<> shot = body(from, options);
    shot->onCollision = [this](Object& self, const Collision&) {
      // Counting before the removal shows whether a removed shot is ever told of another contact:
      // the total would then exceed the number of shots.
      ++hits;
      self.remove();
    };
    scope.transition(shot, {.time = time, .x = to.x, .y = to.y, .onComplete = removeObject});
  }

  int hits = 0;
};

TEST_F(PhysicsTest, TheHerosJumpHasItsTunedHeightAndOneStillTickAtTheTop) {
  const Handle<> dude = hero();
  tick(60);
  const double rest = dude->y;
  EXPECT_NEAR(rest, 226.6, 0.1);

  dude->body.applyLinearImpulse({0, -15});
  double top = rest;
  int stillTicks = 0;
  int ticks = 0;
  // The hero starts at rest, so the height can be tested only after the first tick has lifted it.
  do {
    const double before = dude->y;
    tick();
    ++ticks;
    top = std::min(top, dude->y);
    // At thirty ticks a second this counts a tick as still if the height changes by less than
    // about 0.17 units. Exactly one such tick may occur, since that is the moment at which a
    // second jump is granted.
    stillTicks += static_cast<int>(std::abs(dude->y - before) * ticksPerSecond / 1000 < 0.005);
  } while (dude->y < rest - 1);
  EXPECT_NEAR(rest - top, 88, 0.5);
  EXPECT_NEAR(ticks, 37, 1);
  EXPECT_EQ(stillTicks, 1);
}

TEST_F(PhysicsTest, AForceActsForOneTick) {
  const Handle<> bomb = body({100, 200}, {.shapes = {box(30, 30)}, .density = 1});
  const Handle<> flyer = body({300, 100}, {.shapes = {box(30, 30)}});
  bomb->body.applyForce({0, -300});
  double top = bomb->y;
  for (int i = 0; i < 300; ++i) {
    flyer->body.applyForce({0, -0.1503});
    // Zeroing the speed after the force leaves just what one tick of force yields, a net rise of
    // about 0.001 units, or 0.3 after 300 ticks. A force that lasted longer would pile up and lift
    // the flyer much further.
    flyer->body.setLinearVelocity({});
    tick();
    top = std::min(top, bomb->y);
  }
  EXPECT_NEAR(200 - top, 95, 1);
  EXPECT_NEAR(100 - flyer->y, 0.3, 0.05);
}

TEST_F(PhysicsTest, NoShotTunnelsAndNoneThatIsRemovedPushes) {
  const Handle<> target = body({120, 200}, {.shapes = {box(20, 70)}, .isFixedRotation = true});
  tick(120);  // Long enough for a body to have fallen asleep.
  const double x = target->x;
  int shots = 0;
  for (const Millis time : {1000ms, 400ms, 60ms}) {
    // Fourteen starting points, 3 units apart, shift where the shot stands at each tick. At 60ms
    // it covers over 200 units a tick, so a target 20 wide would easily be stepped over if only
    // end positions were compared.
    for (int start = 440; start < 480; start += 3, ++shots) {
      shoot({1.0 * start, 227}, {0, 227}, time);
      tick(32);
    }
  }
  // The last shot has mass and is no bullet, and still must not push the target, because it is
  // removed at the contact.
  shoot({300, 227}, {0, 227}, 1500ms, {.density = 1});
  tick(45);
  EXPECT_EQ(hits, shots + 1);
  EXPECT_NEAR(target->x, x, 0.01);
}

TEST_F(PhysicsTest, AShotThatFliesOnMeetsEverythingOnItsWayInOrder) {
  const Handle<> far = hero({300, 226});
  const Handle<> near = hero({200, 226});
  const Handle<> shot = body({100, 220}, {.shapes = {box(10, 10)}, .isBullet = true});
  std::vector<const Object*> met;
  shot->onCollision = [&](Object&, const Collision& collision) {
    if (collision.phase == Phase::began) met.push_back(&collision.other);
  };
  // The whole flight of 300 units fits into one tick. The nearer hero was added last, so the order
  // met is that of the path and not of creation.
  scope.transition(shot, {.time = 1ms, .x = 400, .y = 220});
  tick();
  EXPECT_THAT(met, ElementsAre(&*near, &*far));
  EXPECT_EQ(shot->position(), (Point{400, 220}));
}

TEST_F(PhysicsTest, TheHeroFallsWhenAPlatformSlidesFromUnderIt) {
  const Handle<> platform =
      body({120, 150}, {.type = BodyType::fixed,  // Wound against the clock.
                        .shapes = {{{{80, -5}, {-80, -5}, {-80, 5}, {80, 5}}}},
                        .bounce = 0});
  const Handle<> dude = hero({120, 100});
  std::vector<Phase> phases;
  dude->onCollision = [&](Object&, const Collision& collision) {
    if (&collision.other != &*platform) return;
    phases.push_back(collision.phase);
    if (collision.phase != Phase::began) return;
    // The contact point is relative to the hero's own centre, and 35 is half its height.
    EXPECT_NEAR(collision.point.y, 35, 1) << "at the feet";
  };
  tick(120);
  EXPECT_NEAR(dude->y, 109.6, 0.1);
  // The platform's right end at 200 must pass the hero's left side at 110, which takes 28 ticks at
  // 3.3 each; the other 42 are enough for the fall to the floor.
  for (int i = 0; i < 70; ++i, tick()) platform->x -= 3.3;
  EXPECT_THAT(phases, ElementsAre(Phase::began, Phase::ended));
  EXPECT_NEAR(dude->y, 226.6, 0.1);
}

TEST_F(PhysicsTest, AHeldBodyCollidesWhereItIsShown) {
  const Handle<> pod = body({100, 60}, {.radius = 20, .density = 1});
  const auto hold = [&](int ticks) {
    // Puts the pod back before each tick. Its body must stay at 40 to 80 with it: the shot at
    // height 120 passes below, the one at 45 hits. The speed is checked at the end because gravity
    // must not build up while the pod is held.
    for (; ticks > 0; --ticks, tick()) pod->moveTo({100, 60});
  };
  hold(300);
  shoot({300, 120}, {0, 120}, 1000ms);
  hold(31);
  EXPECT_EQ(hits, 0);
  shoot({300, 45}, {0, 45}, 1000ms);
  hold(31);
  EXPECT_EQ(hits, 1);
  EXPECT_LT(pod->body.linearVelocity().y, 16);
}

TEST_F(PhysicsTest, ATransitionDrivesItsAxisExactlyAndLeavesTheOtherToPhysics) {
  const Handle<> fireball = body({500, 200}, {.shapes = {box(20, 20)}, .density = 1});
  fireball->body.applyForce({50, -150});
  fireball->body.applyAngularImpulse(5);
  scope.transition(fireball, {.time = 1500ms, .x = 0});
  tick(21);
  // Twenty-one ticks are 700ms, so x is 500 - 233.3 = 266.7 whatever the sideways force does. The
  // rise and the spin come from physics alone.
  EXPECT_DOUBLE_EQ(fireball->x, 500 - 500 * 700.0 / 1500);
  EXPECT_NEAR(200 - fireball->y, 121, 1);
  EXPECT_GT(fireball->rotation, 360);
}

TEST_F(PhysicsTest, FiltersAndSensorsDecideWhatTouchesAndWhatPushes) {
  const Handle<> ghost = body({100, 200}, {.filter = {.category = 2, .mask = 2}});
  const Handle<> sensor = body({200, 200}, {.isSensor = true});
  ghost->onCollision = [](Object&, const Collision&) { ADD_FAILURE(); };
  sensor->onCollision = [&](Object&, const Collision&) { ++hits; };
  tick(60);
  // The sensor sinks through the floor and reports it twice, on entering and on leaving. The
  // ghost's filter does not match the floor, so it falls through unheard.
  EXPECT_EQ(hits, 2);
  EXPECT_GT(ghost->y, 400);
  EXPECT_GT(sensor->y, 400);
}

TEST_F(PhysicsTest, AHandlerMayRemoveAndMakeAnythingAndTheRemovedHearNoMore) {
  const std::array pair{body({100, 100}, {}), body({105, 100}, {})};
  for (const Handle<>& object : pair) {
    object->onCollision = [&, object](Object&, const Collision&) {
      ++hits;
      object->remove();
      body({300, 100}, {});
    };
  }
  tick(10);
  // The two bodies overlap from the start, and both have a handler. Whichever runs first removes
  // its own object, and the other then hears nothing. Left are the floor, the survivor and the one
  // new body.
  EXPECT_EQ(hits, 1);
  EXPECT_EQ(engine.physics.size(), 3U);
}

TEST_F(PhysicsTest, NumbersThatAreNotFiniteDoNoHarm) {
  for (const double bad : {std::nan(""), std::numeric_limits<double>::infinity(), -1e300}) {
    const Handle<> object = body({bad, 100}, {.isBullet = true});
    object->body.applyForce({bad, bad});
    object->body.setLinearVelocity({0, bad});
    scope.transition(object, {.time = 100ms, .y = bad, .rotation = bad});
    tick(5);
  }
  // An ordinary hero still settles at its usual height, which shows that the bad numbers have not
  // spread through the world.
  const Handle<> dude = hero();
  tick(60);
  EXPECT_NEAR(dude->y, 226.6, 0.1);
}

}  // namespace
}  // namespace tumbra
