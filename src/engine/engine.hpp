#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/audio.hpp"
#include "engine/draw_list.hpp"
#include "engine/input.hpp"
#include "engine/physics.hpp"
#include "engine/random.hpp"
#include "engine/scheduler.hpp"

namespace tumbra {

struct EngineSettings {
  Size content;
  std::filesystem::path assets;  ///< Holds images/ and sounds/, and whatever else the game reads.
  std::filesystem::path documents;  ///< Where the game may write.
  std::map<std::string, std::filesystem::path, std::less<>>
      fonts;  ///< By the game's name for each.
  std::string alertFont;
  std::uint64_t seed = 0;
  std::function<void(const std::string&)> console;  ///< Takes each diagnostic line.
};

struct Alert {
  std::string title;
  std::string text;
  std::vector<std::string> buttons;
  std::function<void(int button)> onComplete;  ///< Counts from 1; 0 is the back key.
};

/// Everything that a game runs on but the screen and the clock on the wall: a Window drives it in
/// real time, and a test as fast as it can.
class Engine {
 public:
  /// Without a speaker it is silent. Throws a ResourceError when a font is missing or damaged.
  explicit Engine(EngineSettings settings, std::unique_ptr<Speaker> speaker = nullptr);
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;
  ~Engine();

  /// Slides the steering keys' finger, moves the clock on, then runs timers, transitions,
  /// physics, sprites and frame listeners.
  void tick();

  /// Until the next tick the screen shows everything where it is now: no move made before is
  /// blended in, as after a cut in a film.
  void cut() { rememberPoses(_screen); }

  [[nodiscard]] Millis now() const { return Millis(_ticks * 1000 / ticksPerSecond); }

  void touch(const Touch& touch) { _input.touch(touch); }
  void actionKey(bool isDown) { _input.actionKey(isDown); }
  void steeringKeys(bool isUpHeld, bool isDownHeld) { _input.steeringKeys(isUpHeld, isDownHeld); }
  void key(const KeyEvent& event);

  /// The group that holds everything on the screen.
  [[nodiscard]] Object& screen() const { return _screen; }

  /// Shows a dialog over the running game, in place of any other. It takes every new touch.
  void showAlert(const Alert& alert);

  /// The group that holds the alert, while one shows.
  [[nodiscard]] Object& overlay() const { return _overlay; }

  [[nodiscard]] Text text(std::string string, std::string_view font, double size) const;
  [[nodiscard]] Capture captureScreen() const;
  [[nodiscard]] DrawList drawList(double blend = 1) const;

  /// Has the picture decoded before the next frame is drawn, and not only when it is first shown.
  /// That frame frees the pixels of all pictures that were not asked for like this.
  void preload(const PictureRef& picture);
  [[nodiscard]] std::vector<PictureRef> takeWantedPictures();

  void requestExit() { _isExiting = true; }
  [[nodiscard]] bool isExiting() const { return _isExiting; }

  /// A file of the documents folder. Where there is no such folder, both fail.
  [[nodiscard]] std::optional<std::string> readDocument(std::string_view name) const;
  [[nodiscard]] bool replaceDocument(std::string_view name, std::string_view bytes) const;

  void print(const std::string& line) const;
  [[nodiscard]] const EngineSettings& settings() const { return _settings; }

  /// How much is alive, for finding what leaks.
  struct Census {
    std::size_t objects = 0;
    std::size_t bodies = 0;
    std::size_t tasks = 0;
    std::size_t listeners = 0;
    bool operator==(const Census&) const = default;
  };
  [[nodiscard]] Census census() const;

  Random random;
  Audio audio;
  Physics physics;

 private:
  friend class Scope;

  static void rememberPoses(Object& group);
  static void tickSprites(Object& group, std::vector<Handle<>>& runOut);
  void closeAlert(int button);

  EngineSettings _settings;
  std::map<std::string, Font, std::less<>> _fonts;
  Pictures _pictures;
  std::set<std::weak_ptr<const Picture>, std::owner_less<>> _wanted;
  Handle<> _screen;
  Handle<> _overlay;
  std::function<void(int)> _onAlertComplete;
  Input _input;
  Scheduler _scheduler;
  Listeners<> _frameListeners;
  Listeners<KeyEvent> _keyListeners;
  std::int64_t _ticks = 0;
  bool _isExiting = false;
};

}  // namespace tumbra
