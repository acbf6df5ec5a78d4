/*
 * Checks what happens on which tick: transitions, delayed calls, frame listeners, sprite frames,
 * and the pacer that turns display time into ticks. A tick is a thirtieth of a second, so 3 ticks
 * make 100ms and 15 make 500ms. Much of it concerns callbacks that remove objects, cancel tickets
 * or clear scopes while the engine is still working through the same tick. The census at the end
 * of such tests shows that nothing was left behind.
 */
#include <gmock/gmock.h>

#include "engine/pacer.hpp"
#include "engine/rig.hpp"

namespace tumbra {
namespace {

using testing::ElementsAreArray;
using TimeTest = EngineTest;

TEST_F(TimeTest, ATransitionWaitsRunsLinearlyAndCompletesOnce) {
  const Handle<> object = square({0, 0});
  int completions = 0;
  scope.transition(
      object, {.time = 1000ms, .delay = 500ms, .x = 100, .alpha = 0, .onComplete = [&](Object&) {
                 ++completions;
               }});
  // These 15 ticks use up the delay, the next 15 half of the running time. The 60 after that go
  // well beyond the end, to show that the value holds and the completion does not repeat.
  tick(15);
  EXPECT_EQ(object->x, 0);
  tick(15);
  EXPECT_DOUBLE_EQ(object->x, 50);
  EXPECT_DOUBLE_EQ(object->alpha, 0.5);
  EXPECT_EQ(completions, 0);
  tick(60);
  EXPECT_EQ(object->x, 100);
  EXPECT_EQ(completions, 1);
}

TEST_F(TimeTest, TheLaterOfTwoTransitionsKeepsThePropertyThatTheyShare) {
  const Handle<> object = square({0, 0});
  scope.transition(object, {.time = 1000ms, .x = 100, .y = 100});
  scope.transition(object, {.time = 200ms, .x = -50});
  // Runs to the end of the longer transition; if that still drove x, it would finish at 100.
  tick(30);
  EXPECT_EQ(object->position(), (Point{-50, 100}));
}

TEST_F(TimeTest, CallbacksMayRemoveTheirOwnObjectsAndCancelOneAnother) {
  const Handle<> first = square({0, 0});
  const Handle<> second = square({0, 0});
  Ticket doomed;
  // Both calls fall due on the same tick, so the first must still be able to stop the second. The
  // ticket is captured by reference because it is filled in only on the next line.
  scope.after(100ms, [&] { doomed.cancel(); });
  doomed = scope.after(100ms, [] { ADD_FAILURE() << "cancelled"; });
  scope.transition(first, {.time = 100ms, .onComplete = [&](Object& self) {
                             self.remove();
                             second->remove();
                           }});
  scope.transition(second, {.time = 100ms, .onComplete = [](Object&) { ADD_FAILURE(); }});
  tick(10);
  // A handle to a removed object may still be used: writing, removing again and inserting do no
  // harm and do not bring the object back.
  first->x = 5;
  first->remove();
  engine.screen().insert(first);
  EXPECT_EQ(engine.census(), Engine::Census{});
}

TEST_F(TimeTest, ClearingAScopeFromWithinEndsAllThatItOwnsAndNothingElse) {
  Scope other(engine);
  const Handle<> survivor = other.add(engine.screen());
  engine.physics.addBody(square({0, 0}), {});
  int frames = 0;
  scope.onFrame(
      +[](int& count) { ++count; }, frames);
  scope.transition(survivor, {.time = 1000ms, .x = 300});
  scope.after(100ms, [&] { scope.clear(); });
  scope.after(100ms, [] { ADD_FAILURE(); });
  tick(40);
  // The clearing falls on the third tick and comes before that tick's frame listeners, so just two
  // frames are counted. The survivor stops short of 30, the x it would have after 100ms, because
  // its transition belonged to the cleared scope though the object did not.
  EXPECT_EQ(frames, 2);
  EXPECT_LT(survivor->x, 30);
  EXPECT_EQ(engine.census(), Engine::Census{.objects = 1});
}

TEST_F(TimeTest, ListenersChangedDuringAnEventChangeOnlyWhatFollows) {
  struct Stage {
    Scope kept;
    Scope dropped;
    std::string log;
    static void added(Stage& stage) { stage.log += 'c'; }
    static void first(Stage& stage) {
      stage.log += 'a';
      stage.dropped.clear();
      stage.kept.onFrame(added, stage);
    }
    static void second(Stage& stage) { stage.log += 'b'; }
  } stage{Scope(engine), Scope(engine), ""};
  stage.kept.onFrame(Stage::first, stage);
  stage.dropped.onFrame(Stage::second, stage);
  tick(3);
  // On the first tick "a" drops "b" before its turn, and the new "c" has to wait for the next
  // tick. Each later tick gives "ac": adding the same function with the same context again does
  // not make it run twice.
  EXPECT_EQ(stage.log, "aacac");
}

Sprite threeFrames(Millis time, Loop loop) {
  // No picture is needed, as these tests ask for frame numbers and never draw.
  return SpriteSet{"", nullptr, std::make_shared<FrameTable>(4), 3, time, loop};
}

TEST(SpriteTest, LoopsShowEveryFrameAndSlowOnesKeepTheirTime) {
  const struct {
    Millis time;
    Loop loop;
    std::vector<int> frames;
    bool runsOut;
  } cases[] = {
      {10ms, Loop::forever, {1, 2, 3, 1, 2, 3, 1, 2}, false},
      {10ms, Loop::once, {1, 2, 3, 3, 3}, true},
      {10ms, Loop::twice, {1, 2, 3, 1, 2, 3, 3, 3}, true},
      {10ms, Loop::backAndForth, {1, 2, 3, 2, 1, 2, 3, 2}, false},
      {250ms, Loop::forever, {1, 1, 1, 2, 2, 3, 3, 3, 1, 1, 2}, false},
  };
  for (const auto& [time, loop, frames, runsOut] : cases) {
    Sprite sprite = threeFrames(time, loop);
    sprite.play();
    std::vector<int> shown;
    for (; shown.size() < frames.size(); sprite.tick()) shown.push_back(sprite.frameNumber());
    EXPECT_THAT(shown, ElementsAreArray(frames));
    EXPECT_EQ(sprite.hasRunOut(), runsOut);
  }
}

TEST(SpriteTest, PauseKeepsTheFrameAndPrepareStartsAnew) {
  Sprite sprite = threeFrames(10ms, Loop::once);
  // Gives the order, lets the ticks pass and reports the frame. The calls below share one sprite,
  // so each starts where the one before left off.
  const auto after = [&](void (Sprite::*order)(), int ticks) {
    (sprite.*order)();
    while (ticks-- > 0) sprite.tick();
    return sprite.frameNumber();
  };
  EXPECT_EQ(after(&Sprite::play, 1), 2);
  EXPECT_EQ(after(&Sprite::pause, 5), 2);
  EXPECT_EQ(after(&Sprite::play, 5), 3);
  EXPECT_EQ(after(&Sprite::prepare, 5), 1);
  EXPECT_EQ(after(&Sprite::play, 1), 2);
}

TEST(PacerTest, AnyDisplayRateGivesThirtyTicksASecondAndAStallOnlyAFew) {
  for (const int rate : {24, 60, 144}) {
    Pacer pacer;
    int ticks = 0;
    for (int frame = 0; frame < 10 * rate; ++frame) ticks += pacer.advance(1.0s / rate);
    // The blend is the part of a tick not yet used. Adding it makes the sum 300 even if rounding
    // leaves the last tick a hair short.
    EXPECT_NEAR(ticks + pacer.blend(), 300, 1e-6);
    EXPECT_EQ(pacer.advance(10s), Pacer::mostTicksAtOnce);
    // The rest of the stall is thrown away and not caught up on later calls.
    EXPECT_EQ(pacer.advance(1ms), 0);
  }
}

}  // namespace
}  // namespace tumbra
