/*
 * Runs the game as on a phone, for tests: it launches and quits the engine, passes time tick by
 * tick, sends touches and keys, and reports what is drawn and heard. The saved files and the
 * records of sounds and console lines belong to the Phone, so they outlast a relaunch, while
 * engine, scene and canvas are made anew. Time moves only through tick, so a touch or key by
 * itself advances nothing.
 */
#include "support/phone.hpp"

#include <algorithm>
#include <fstream>

#include "game/stats.hpp"
#include "shell/stage_flow.hpp"

namespace tumbra {
namespace {

// Notes sounds instead of playing them. A new one is made for each launch, but all write to the
// Phone's one record, which must outlive them.
class Ear : public Speaker {
 public:
  explicit Ear(Heard& heard) : _heard(heard) {}

  void play(const Sound& sound) override { _heard.effects.push_back(sound.file.filename()); }
  void loop(const Sound& sound, int /*channel*/) override {
    _heard.loopsStarted.push_back(sound.file.filename());
  }
  void setPaused(int channel, bool isPaused) override {
    if (isPaused) {
      _heard.pausedChannels.insert(channel);
    } else {
      _heard.pausedChannels.erase(channel);
    }
  }

 private:
  Heard& _heard;
};

// A hidden group hides all that is in it. Later members replace earlier finds, and members replace
// their group, so of several buttons with the same id the one drawn last is returned.
Button* findButton(Object& group, std::string_view id) {
  if (!group.isVisible) return nullptr;
  auto* topmost = group.as<Button>();
  if (topmost != nullptr && topmost->id != id) topmost = nullptr;
  for (const auto& member : group.members()) {
    if (Button* found = findButton(*member, id)) topmost = found;
  }
  return topmost;
}

Launch reaching(StageId stage, Launch launch) {
  Progress progress = launch.saved.value_or(Progress{});
  progress.current = stage;
  // Raises the highest stage if need be but never lowers it; the rest of a saved progress is kept.
  progress.highest = std::max(progress.highest, stage);
  launch.saved = progress;
  return launch;
}

}  // namespace

Phone::Phone(const Launch& launch) : _launch(launch) {
  // Must come before relaunch, so the game finds the record as it starts. The stream is a
  // temporary, so the file is closed by the end of this statement.
  if (launch.saved) std::ofstream(documents.path() / "stats") << statsRecord(*launch.saved);
  relaunch();
}

Phone::Phone(StageId stage, Launch launch) : Phone(reaching(stage, launch)) {
  wait(splashTime);
  main(scene());
}

// Goes in reverse order of making, since canvas and scene are built on the engine. It does nothing
// on a first launch, when all three are empty.
void Phone::quit() {
  _canvas.reset();
  _scene.reset();
  _engine.reset();
}

void Phone::relaunch() {
  quit();
  EngineSettings settings = engineSettings(documents.path(), _launch.seed);
  // Captures this, so the Phone must stay where it is as long as the engine lives.
  settings.console = [this](const std::string& line) { console.push_back(line); };
  _scene.emplace(_engine.emplace(std::move(settings), std::make_unique<Ear>(heard)));
  if (!_launch.isKurt) press("character");
}

void Phone::tick() {
  _engine->tick();
  if (afterTick) afterTick();
}

void Phone::wait(Millis time) {
  // The end is fixed first and whole ticks run until it is reached, so the wait may overshoot by
  // part of a tick; zero time runs none.
  for (const Millis end = _engine->now() + time; _engine->now() < end;) tick();
}

bool Phone::waitUntil(const std::function<bool()>& condition, Millis limit) {
  // The condition is tested before the first tick and ahead of the limit, so one that comes true
  // on the last tick still counts.
  for (const Millis end = _engine->now() + limit; !condition(); tick()) {
    if (_engine->now() >= end) return false;
  }
  return true;
}

void Phone::tap(Point at, int finger) {
  touch(Phase::began, at, finger);
  touch(Phase::ended, at, finger);
}

void Phone::back() {
  _engine->key({Key::back, true});
  _engine->key({Key::back, false});
}

Handle<Button> Phone::button(std::string_view id) {
  // The overlay is searched first, so a button there wins over one of the same id on the screen.
  Button* found = findButton(_engine->overlay(), id);
  if (found == nullptr) found = findButton(_engine->screen(), id);
  return found != nullptr ? Handle<Button>(*found) : Handle<Button>();
}

void Phone::press(std::string_view id, int finger) {
  const Handle<Button> found = button(id);
  if (!found) throw std::runtime_error("no button \"" + std::string(id) + "\" shows");
  tap(centreOf(found), finger);
}

std::vector<std::string> Phone::shown() {
  std::vector<std::string> names;
  // Reads the draw list rather than the objects, so texts and picture names come in drawing order.
  for (const DrawItem& item : _engine->drawList().items) {
    if (const auto* text = std::get_if<Text>(&item.content)) names.push_back(text->string);
    if (const auto* region = std::get_if<Region>(&item.content)) {
      names.push_back(region->picture->file.filename());
    }
  }
  return names;
}

bool Phone::shows(std::string_view textOrPicture) {
  // Compares whole strings, so a padded text has to be given with its spaces.
  return std::ranges::count(shown(), textOrPicture) > 0;
}

void Phone::screenshot(const std::filesystem::path& file) {
  // Made at the first screenshot and kept until quit, so tests that take none do without it.
  if (!_canvas) _canvas.emplace(*_engine, config::windowWidth, config::windowHeight);
  _canvas->draw();
  _canvas->savePng(file);
}

Point centreOf(const Object& object) {
  // The centre is taken in the object's own coordinates, and its pose then carries it to the
  // screen, where touches are given.
  const Point centre = object.bounds().centre();
  const Pose pose = object.screenPose().around({centre.x, centre.y});
  return {pose.x, pose.y};
}

}  // namespace tumbra
