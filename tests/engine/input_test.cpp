/*
 * Feeds touches and keys straight into the engine and compares the log of who heard them, in
 * order. A touch passes through the objects under it and on to the screen listeners, unless a
 * button or an alert keeps it to itself. Keys are turned into the same kind of events: one key
 * stands for a finger on a button, two others slide a finger along a strip. The log is exact, so
 * an event too many fails a test just as a lost one does.
 */
#include <gmock/gmock.h>

#include "engine/rig.hpp"
#include "support/phone.hpp"

namespace tumbra {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Log = std::vector<std::string>;

class InputTest : public EngineTest {
 protected:
  InputTest() {
    // The plus makes a plain function pointer of the lambda, which can capture nothing; the log is
    // handed over as its context instead.
    scope.onTouch(
        +[](Log& lines, const Touch& touch) {
          lines.emplace_back(touch.hasHitObject ? "screen after a hit" : "screen");
        },
        log);
  }

  Handle<> listening(Point at, const std::string& name) {
    const Handle<> object = square(at);
    object->onTouch = [this, name](Object&, const Touch&) { log.push_back(name); };
    return object;
  }

  Handle<Button> button(Point at) {
    const auto handler = [this](const ButtonEvent& event) {
      log.emplace_back(event.phase == ButtonPhase::press ? "press" : "release");
    };
    return scope.addButton(engine.screen(), {.image = "button1.png", .handler = handler},
                           {.at = at});
  }

  Log log;
};

TEST_F(InputTest, ATouchGoesToTheVisibleObjectsUnderItTopmostFirstAndThenToTheScreen) {
  listening({100, 100}, "low");
  listening({100, 100}, "hidden")->isVisible = false;
  listening({130, 100}, "beside");
  const Handle<> removed = listening({100, 100}, "removed");
  // Reaches from 95 to 115 and is hit although it is mirrored; a negative scale must not turn its
  // area inside out.
  listening({105, 100}, "high")->xScale = -1;
  // The topmost object hears the touch first and removes itself and another that is still waiting
  // for its turn. The other must then stay silent, while "high" and "low" still hear theirs.
  square({100, 100})->onTouch = [&](Object& self, const Touch&) {
    self.remove();
    removed->remove();
  };
  engine.touch({Phase::began, {100, 100}});
  engine.touch({Phase::began, {300, 100}, 1});
  EXPECT_THAT(log, ElementsAre("high", "low", "screen after a hit", "screen"));
}

TEST_F(InputTest, AButtonClaimsItsFingerAndAlwaysHearsItLift) {
  listening({30, 290}, "beneath");
  const Handle<Button> jump = button({30, 290});
  engine.touch({Phase::began, {30, 290}, 1});
  engine.touch({Phase::began, {400, 100}, 2});
  // From its press on, finger 1 belongs to the button, so neither hiding the button nor lifting
  // elsewhere may cost it the release. Finger 2 is free and reaches the screen meanwhile.
  jump->isVisible = false;
  engine.touch({Phase::moved, {200, 100}, 1});
  engine.touch({Phase::ended, {200, 100}, 1});
  EXPECT_THAT(log, ElementsAre("press", "screen", "release"));
}

TEST_F(InputTest, TheActionKeyIsAFingerOnTheActionButtonOnly) {
  const Handle<Button> jump = button({30, 290});
  const auto strike = [&] {
    // The second true is the repeat of a key held down, and must not press again.
    for (const bool isDown : {true, true, false}) engine.actionKey(isDown);
  };
  strike();
  EXPECT_THAT(log, IsEmpty());
  jump->isActionButton = true;
  strike();
  EXPECT_THAT(log, ElementsAre("press", "release"));
}

TEST_F(InputTest, TheSteeringKeysSlideAFingerAlongTheStripOfTheScopeThatDeclaredIt) {
  Log steering;
  scope.onTouch(
      +[](Log& lines, const Touch& touch) {
        constexpr std::array names{"began", "moved", "ended"};
        lines.push_back(std::string(names.at(static_cast<int>(touch.phase))) + " " +
                        std::to_string(std::lround(touch.at.x)) + "," +
                        std::to_string(std::lround(touch.at.y)));
      },
      steering);
  const Handle<> hero = square({300, 100});
  // The strip runs from y 80 to 120. The hero is 20 high, so the finger is kept 10 inside either
  // end, between 90 and 110.
  const SteeringStrip strip{.area = {40, 80, 20, 40}, .steered = hero};
  const auto hold = [&](bool isUp, bool isDown, int ticks) {
    engine.steeringKeys(isUp, isDown);
    tick(ticks);
  };

  hold(true, false, 1);  // Nothing steers yet.
  auto stage = std::make_unique<Scope>(engine);
  stage->steerIn(strip);
  tick(3);  // Down in the middle, at the hero's height, and up until the hero meets the top.
  hold(false, true, 2);
  hold(true, true, 2);  // Both at once hold it still.
  hold(false, false, 1);
  hold(false, true, 1);  // Down again where the hero still is.
  // A scope that goes lifts its finger at once, without waiting for a tick, although the key is
  // still down.
  stage.reset();
  EXPECT_EQ(steering.back(), "ended 50,110");
  tick();
  auto resumed = std::make_unique<Scope>(engine);  // As after a pause: where it left off.
  resumed->steerIn(strip);
  tick();
  resumed.reset();
  Scope next(engine);  // Another hero's strip starts at that hero.
  next.steerIn({.area = strip.area, .steered = square({300, 95})});
  tick();
  // A tick slides the finger by about 11: from 90 to 101, then to 110, where 112 would be past the
  // limit. A finger that does not move sends nothing, and when the key was already down the first
  // tick only sets the finger on the strip.
  EXPECT_THAT(steering, ElementsAre("began 50,100", "moved 50,90", "moved 50,101", "moved 50,110",
                                    "ended 50,110", "began 50,100", "moved 50,110", "ended 50,110",
                                    "began 50,110", "ended 50,110", "began 50,95"));
}

TEST_F(InputTest, AnAlertTakesEveryNewTouchAndTellsWhichButtonClosedIt) {
  button({30, 290});
  std::vector<int> answers;
  const Alert alert{"Title", "Text", {"Yes", "No"}, [&](int n) { answers.push_back(n); }};
  const auto tap = [&](Point at) {
    for (const Phase phase : {Phase::began, Phase::ended}) engine.touch({phase, at});
  };
  engine.showAlert(alert);
  tap({30, 290});
  // Taken from the overlay because the alert makes its own buttons there, in the order of their
  // captions.
  const auto buttons = engine.overlay().each().front()->each<Button>();
  engine.touch({Phase::began, centreOf(buttons.front())});
  engine.touch({Phase::ended, {0, 0}});  // A finger that slides off takes its choice back.
  tap(centreOf(buttons.back()));
  engine.showAlert(alert);
  engine.key({Key::back, true});
  // Buttons count from 1, so "No" answers 2, and the back key answers 0. The choice that was taken
  // back left the alert open and gave no answer.
  EXPECT_THAT(answers, ElementsAre(2, 0));
  EXPECT_THAT(log, IsEmpty());
  tap({30, 290});
  EXPECT_THAT(log, ElementsAre("press", "release"));
}

}  // namespace
}  // namespace tumbra
