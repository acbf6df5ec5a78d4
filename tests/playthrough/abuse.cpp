#include "playthrough/abuse.hpp"

#include <map>
#include <stdexcept>
#include <utility>

#include "playthrough/player.hpp"
#include "playthrough/view.hpp"

namespace tumbra {
namespace {

constexpr Millis abuseTime = 1h;

/// Longer than any errand takes, even with a few stages that must be played out on the way.
constexpr Millis patience = 10min;

constexpr int ticksPerBackKey = 30 * ticksPerSecond;
constexpr int ticksPerPause = 20 * ticksPerSecond;

/// Somewhere to get to. Fingers alone would hardly ever leave the first screens they fall into.
struct Errand {
  View view;
  std::optional<StageId> stage;  ///< The one to be playing for that.
};

std::vector<Errand> shuffledErrands(Random& random) {
  // A seasoned hero wins the first stage by doing nothing, and the last one runs out of time.
  std::vector<Errand> errands{
      {View::won, StageId{1, 1}}, {View::lost, disarmBossStage}, {View::shop}, {View::credits}};
  for (const StageId stage : playedStages()) errands.push_back({View::play, stage});
  for (int last = static_cast<int>(errands.size()) - 1; last > 0; --last) {
    std::swap(errands[last], errands[random(0, last)]);
  }
  return errands;
}

/// The buttons that an aimless person presses on each screen. In play, the fingers need no help.
const std::map<View, std::vector<std::string_view>> idleButtons{
    {View::startup, {"continue", "missions", "character", "credits", "powerup"}},
    {View::missions, {"mainMenu"}},
    {View::shop, {"magnet", "nullifier", "shooting", "armor", "mainMenu"}},
    {View::credits, {"next"}},
    {View::strip, {stripBtnId}},
    {View::play, {"jump", "roll"}},
    {View::pause, {"resume", "resume", "resume", "resume", "resume", "mainMenu"}},
    {View::won, {"Next", "retry", "mainMenu"}},
    {View::lost, {"retry", "retry", "mainMenu"}},
};

class Abuser {
 public:
  Abuser(Phone& phone, std::uint64_t seed)
      : _phone(phone), _random(seed), _hand(std::in_place, phone, seed) {}

  void run() {
    while (!isTimeUp()) {
      for (const Errand& errand : shuffledErrands(_random)) {
        travel(errand);
        linger(errand.view == View::play ? _random(2s, 130s) : _random(2s, 20s));
      }
    }
  }

  void report(std::ostream& out) const {
    out << "stages:";
    for (const StageId stage : playedStages()) count(out, nameOf(stage), _starts, stage);
    out << "\nscreens:";
    for (const auto& screen : idleButtons) count(out, nameOf(screen.first), _visits, screen.first);
    out << "\nvisited " << _starts.size() << " stages and " << _visits.size() << " screens, with "
        << _alerts << " alerts and " << _exits << " exits\n";
  }

 private:
  template <class Key>
  static void count(std::ostream& out, std::string_view name, const std::map<Key, int>& counts,
                    Key key) {
    if (!counts.contains(key)) throw std::runtime_error(std::string(name) + " was never reached");
    out << ' ' << name << " x" << counts.at(key);
  }

  [[nodiscard]] Millis played() const { return Millis(_ticks * 1000 / ticksPerSecond); }
  [[nodiscard]] bool isTimeUp() const { return played() >= abuseTime; }
  [[nodiscard]] StageId stage() const { return _phone.game().progress.current; }

  void travel(const Errand& errand) {
    const Millis limit = played() + patience;
    while (!isTimeUp() && (_view != errand.view || errand.stage.value_or(stage()) != stage())) {
      if (played() > limit) {
        throw std::runtime_error("no way on from the screen \"" + std::string(nameOf(_view)) +
                                 "\" of " + nameOf(stage()));
      }
      step(wayTo(errand));
    }
  }

  void linger(Millis time) {
    for (const Millis end = played() + time; !isTimeUp() && played() < end;) {
      step(_random.pick(idleButtons.at(_view)));
    }
  }

  /// The button that leads towards the errand's end; none while that is a matter of waiting.
  [[nodiscard]] std::string wayTo(const Errand& errand) const {
    const bool isOnStage = errand.stage == stage();
    switch (_view) {
      case View::startup:
        if (errand.stage) return "missions";
        return errand.view == View::shop ? "powerup" : "credits";
      case View::missions: return errand.stage ? missionButton(_phone, *errand.stage) : "mainMenu";
      case View::credits: return "next";
      case View::strip: return stripBtnId;
      case View::play: return isOnStage ? "" : "pause";
      case View::pause: return isOnStage ? "resume" : "mainMenu";
      case View::won:
      case View::lost: return isOnStage ? "retry" : "mainMenu";
      case View::shop: break;
    }
    return "mainMenu";
  }

  /// The back key, a pause or `button`, if one of them is due and the hand is ready for it.
  bool pressSomething(std::string_view button) {
    _isBackKeyDue |= _random(1, ticksPerBackKey) == 1;
    _isPauseDue |= _random(1, ticksPerPause) == 1;
    if (!_hand->canTap()) return false;
    if (std::exchange(_isBackKeyDue, false)) return _hand->back();
    if (std::exchange(_isPauseDue, false)) return _hand->tap(Finger::left, "pause");
    if (_hasAlert) button = _phone.button("Cancel") ? "Cancel" : "OK";
    if (played() < _nextPress || !_hand->tap(Finger::left, button)) return false;
    _nextPress = played() + _random(Hand::tapGap, 1200ms);
    return true;
  }

  /// One tick: now and then `button` is pressed, and in between the fingers are everywhere.
  void step(std::string_view button) {
    if (!pressSomething(button)) touchAtRandom(*_hand);
    _hand->update();
    _phone.tick();
    ++_ticks;
    if (_phone.engine().isExiting()) relaunch();
    look();
  }

  /// A stray finger has said yes to leaving.
  void relaunch() {
    ++_exits;
    _phone.relaunch();
    _hand.emplace(_phone, static_cast<std::uint64_t>(_random(0, 1'000'000)));
  }

  void look() {
    const View before = std::exchange(_view, viewOn(_phone));
    if (_view != before) {
      ++_visits[_view];
      if (_view == View::play && before != View::pause) ++_starts[stage()];
    }
    const bool hadAlert = std::exchange(_hasAlert, !_phone.engine().overlay().members().empty());
    if (_hasAlert && !hadAlert) ++_alerts;
    // What is never drawn could point at anything, unnoticed.
    if (_ticks % ticksPerSecond == 0 && _phone.shown().empty()) {
      throw std::runtime_error("the screen is blank");
    }
  }

  Phone& _phone;
  Random _random;
  std::optional<Hand> _hand;
  std::int64_t _ticks = 0;
  Millis _nextPress{};
  bool _isBackKeyDue = false;
  bool _isPauseDue = false;

  View _view = View::startup;
  bool _hasAlert = false;
  std::map<StageId, int> _starts;
  std::map<View, int> _visits;
  int _alerts = 0;
  int _exits = 0;
};

}  // namespace

void abuse(Phone& phone, std::uint64_t seed, std::ostream& out) {
  Abuser abuser(phone, seed);
  abuser.run();
  abuser.report(out);
}

}  // namespace tumbra
