/*
 * Advances the game in fixed ticks and gathers what is to be drawn between them. The game's
 * objects hang under `_screen` and an alert's under `_overlay`; while the latter has members, key
 * events no longer reach the listeners. A tick first remembers every pose on the screen and then
 * moves things, so that a draw list can blend from the old pose to the new.
 */
#include "engine/engine.hpp"

#include <utility>

#include "engine/alert.hpp"
#include "engine/files.hpp"

namespace tumbra {
namespace {

// Leaves out `group` itself: one member that has two members of its own gives 1 + 2 = 3.
std::size_t countMembers(const Object& group) {
  std::size_t count = group.members().size();
  for (const auto& member : group.members()) count += countMembers(*member);
  return count;
}

}  // namespace

// `random` and `audio` are declared before `_settings`, so they read `settings` before it is moved
// away. The groups likewise exist before `_input` receives them.
Engine::Engine(EngineSettings settings, std::unique_ptr<Speaker> speaker)
    : random(settings.seed),
      audio(std::move(speaker), settings.assets / "sounds"),
      _settings(std::move(settings)),
      _screen(*std::make_shared<Object>()),
      _overlay(*std::make_shared<Object>()),
      _input(_screen, _overlay) {
  for (const auto& [name, file] : _settings.fonts) _fonts.try_emplace(name, file);
}

// Both groups are removed here, while physics, the scheduler and the listeners still exist.
Engine::~Engine() {
  _screen->remove();
  _overlay->remove();
}

void Engine::tick() {
  // The whole height of the screen in a second, as a steady thumb would slide.
  _input.slideSteeringFinger(_settings.content.height / ticksPerSecond);
  // Must come before anything below moves an object, or blending would start from a pose already
  // changed in this tick.
  rememberPoses(_screen);
  ++_ticks;
  _scheduler.runTimers(now());
  _scheduler.moveObjects(now());
  physics.step();
  _scheduler.completeTransitions(now());

  // The handlers wait until the walk is over, since one that adds or removes objects would change
  // the member lists being iterated.
  std::vector<Handle<>> runOut;
  tickSprites(_screen, runOut);
  for (const Handle<>& object : runOut) {
    if (const auto handler = object->onRunOut) handler(object);
  }
  // Last, so that what a listener places by another object is drawn in step with it.
  _frameListeners.dispatch();
}

void Engine::rememberPoses(Object& group) {
  group._lastPose = group;
  group._wasVisible = group.isVisible;
  group._jump = {};
  for (const auto& member : group._members) rememberPoses(*member);
}

// A sprite that had run out before this tick is skipped, so each run-out is reported once.
void Engine::tickSprites(Object& group, std::vector<Handle<>>& runOut) {
  if (Sprite* sprite = std::get_if<Sprite>(&group.look);
      sprite != nullptr && !sprite->hasRunOut()) {
    sprite->tick();
    if (sprite->hasRunOut()) runOut.emplace_back(group);
  }
  for (const auto& member : group._members) tickSprites(*member, runOut);
}

// While an alert shows, pressing back closes it with 0 and every other key event is dropped.
void Engine::key(const KeyEvent& event) {
  if (_overlay->members().empty()) return _keyListeners.dispatch(event);
  if (event.key == Key::back && event.isDown) closeAlert(0);
}

void Engine::showAlert(const Alert& alert) {
  // An alert that still shows is completed with 0 before the new callback is stored; if none
  // shows, this does nothing.
  closeAlert(0);
  _onAlertComplete = alert.onComplete;
  buildAlert(*this, alert, [this](int button) { closeAlert(button); });
}

void Engine::closeAlert(int button) {
  for (const Handle<>& part : _overlay->each()) part->remove();
  // The callback is emptied before it is called, so it cannot run twice and may itself show
  // another alert.
  if (const auto onComplete = std::exchange(_onAlertComplete, nullptr)) onComplete(button);
}

Text Engine::text(std::string string, std::string_view font, double size) const {
  const auto found = _fonts.find(font);
  if (found == _fonts.end()) throw std::invalid_argument("no font is named " + std::string(font));
  const Size measured = found->second.measure(string, size);
  // The text points at the font inside `_fonts`, whose nodes do not move, so it must not outlive
  // the engine.
  return {&found->second, size, std::move(string), measured};
}

// Takes the poses as they are now, unblended, and leaves out the overlay.
Capture Engine::captureScreen() const {
  auto list = std::make_shared<DrawList>();
  list->add(_screen, 1);
  return {std::move(list), _settings.content};
}

DrawList Engine::drawList(double blend) const {
  DrawList list;
  list.add(_screen, blend);
  list.add(_overlay, blend);
  return list;
}

void Engine::preload(const PictureRef& picture) {
  // Without a screen nobody takes the list, which must not grow for that.
  std::erase_if(_wanted, [](const auto& wanted) { return wanted.expired(); });
  // Weak pointers keep no picture alive, and asking twice for the same one leaves a single entry.
  _wanted.insert(picture);
}

std::vector<PictureRef> Engine::takeWantedPictures() {
  std::vector<PictureRef> pictures;
  // The set is swapped for an empty one, so each request is handed out once; pictures that have
  // died since are passed over.
  for (const auto& wanted : std::exchange(_wanted, {})) {
    if (PictureRef picture = wanted.lock()) pictures.push_back(std::move(picture));
  }
  return pictures;
}

std::optional<std::string> Engine::readDocument(std::string_view name) const {
  return _settings.documents.empty() ? std::nullopt : readFile(_settings.documents / name);
}

bool Engine::replaceDocument(std::string_view name, std::string_view bytes) const {
  return !_settings.documents.empty() && replaceFile(_settings.documents / name, bytes);
}

void Engine::print(const std::string& line) const {
  if (_settings.console) _settings.console(line);
}

Engine::Census Engine::census() const {
  return {
      .objects = countMembers(_screen) + countMembers(_overlay),
      .bodies = physics.size(),
      .tasks = _scheduler.size(),
      .listeners = _frameListeners.size() + _keyListeners.size() + _input.touchListeners.size()};
}

}  // namespace tumbra
