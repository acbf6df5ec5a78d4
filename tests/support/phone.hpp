#pragma once

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/canvas.hpp"
#include "shell/scene.hpp"
#include "support/temporary_directory.hpp"

namespace tumbra {

/// The splash has faded this long after the launch.
constexpr Millis splashTime = 3s;

/// What the loudspeaker would have played, by file name.
struct Heard {
  std::vector<std::string> effects;
  std::vector<std::string> loopsStarted;
  std::set<int> pausedChannels;
};

struct Launch {
  std::optional<Progress> saved;  ///< In the stats file; without it the documents are empty.
  bool isKurt = true;
  std::uint64_t seed = 1;
};

/// The real game without a window, on a clock that is advanced by hand, with documents of its own.
class Phone {
 public:
  explicit Phone(const Launch& launch = {});

  /// A game whose splash is over and whose `stage` has just started.
  explicit Phone(StageId stage, Launch launch = {});

  /// Ends the app, if it runs.
  void quit();

  /// Starts the app anew, with the documents as they are.
  void relaunch();

  [[nodiscard]] Engine& engine() { return *_engine; }
  [[nodiscard]] Scene& scene() { return *_scene; }
  [[nodiscard]] Game& game() { return _scene->game; }

  /// The running stage, which must be of the kind `T`.
  template <class T>
  [[nodiscard]] T& stage() {
    return dynamic_cast<T&>(*_scene->stage);
  }

  void tick();
  void wait(Millis time);

  /// Ticks until `condition` holds; false if `limit` passes first.
  bool waitUntil(const std::function<bool()>& condition, Millis limit);

  void touch(Phase phase, Point at, int finger = 0) { _engine->touch({phase, at, finger}); }
  void tap(Point at, int finger = 0);
  void back();

  /// The topmost visible button with that id, an alert's included; it tests false if there is none.
  [[nodiscard]] Handle<Button> button(std::string_view id);

  /// Taps the middle of that button, whatever may lie over it. Throws if it does not show.
  void press(std::string_view id, int finger = 0);

  /// The visible texts and pictures (by file name), from the back to the front, covered or not.
  [[nodiscard]] std::vector<std::string> shown();
  [[nodiscard]] bool shows(std::string_view textOrPicture);

  /// A summary is on the screen: that of a won stage, or of a lost one.
  [[nodiscard]] bool hasWon() { return static_cast<bool>(button("Next")); }
  [[nodiscard]] bool hasLost() { return button("retry") && !hasWon(); }

  /// Saves the screen, 960 by 640, as a PNG file.
  void screenshot(const std::filesystem::path& file);

  TemporaryDirectory documents;
  std::vector<std::string> console;
  Heard heard;
  std::function<void()> afterTick;

 private:
  Launch _launch;
  std::optional<Engine> _engine;
  std::optional<Scene> _scene;
  std::optional<Canvas> _canvas;
};

/// The middle of what an object shows, on the screen.
Point centreOf(const Object& object);

}  // namespace tumbra
