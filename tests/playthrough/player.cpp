/*
 * Plays a stage tick by tick and sums it up as an attempt. In each tick the tactic asks the hand
 * for moves, the hand delivers those that are due, and then the game advances. The tactic is
 * chosen when a stage begins and dropped when it ends, so between stages a tick only delivers
 * queued moves and advances the game.
 */
#include "playthrough/player.hpp"

#include <iomanip>
#include <sstream>

#include "playthrough/runner.hpp"
#include "playthrough/special_tactics.hpp"

namespace tumbra {
namespace {

constexpr Millis pictureGap = 10s;
constexpr Millis longestAttempt = 10min;

class Fidget : public Tactic {
 public:
  void play(Hand& hand) override { touchAtRandom(hand); }
};

// To be asked once play has stopped or time has run out: a stage still in play then counts as
// stuck, and one that ended with neither a win nor a loss as left.
Outcome outcomeOn(Phone& phone) {
  if (phone.game().flags.isStageInPlay) return Outcome::stuck;
  if (phone.hasWon()) return Outcome::won;
  return phone.hasLost() ? Outcome::lost : Outcome::left;
}

}  // namespace

std::string nameOf(StageId stage) {
  return std::to_string(stage.level) + '-' + std::to_string(stage.stage);
}

std::string describe(const Attempt& attempt) {
  // In the order of Outcome, whose values serve as indices here.
  constexpr std::array outcomes{"won", "lost", "left", "stuck"};
  std::ostringstream line;
  line << nameOf(attempt.stage) << ' ' << outcomes.at(static_cast<std::size_t>(attempt.outcome))
       << ' ' << std::fixed << std::setprecision(1)
       << std::chrono::duration<double>(attempt.time).count() << " s "
       << std::lround(100 * attempt.healthShare) << '%';
  return line.str();
}

Player::Player(Phone& held, Style style, std::uint64_t seed)
    : phone(held), hand(held, seed), _style(style) {}

void Player::beginStage() {
  const Scene& scene = phone.scene();
  // The idle style matches neither case and so has no tactic.
  if (_style == Style::random) _tactic = std::make_unique<Fidget>();
  if (_style == Style::good) {
    _tactic = isOrdinary(scene.game.progress.current) ? runningTactic(scene) : specialTactic(scene);
  }
}

void Player::tick() {
  if (_tactic) _tactic->play(hand);
  hand.update();
  phone.tick();
  if (_tactic && !phone.game().flags.isStageInPlay) {
    // The tactic was made for the scene of the stage that is now over, so it must not play another
    // tick. The lifts are queued like other touches and reach the game some ticks later.
    _tactic.reset();
    hand.liftBoth();
  }
}

Attempt Player::playStage() {
  const Game& game = phone.game();
  const Millis start = game.now();
  Attempt attempt{.stage = game.progress.current};
  beginStage();
  for (Millis nextPicture = pictureGap;
       game.flags.isStageInPlay && attempt.time < longestAttempt;) {
    tick();
    attempt.time = game.now() - start;
    if (pictures.empty() || attempt.time < nextPicture) continue;
    std::ostringstream name;
    // Named after the second at which the picture fell due, so stage 1-3 gives 1-3_010.png, then
    // 1-3_020.png.
    name << nameOf(attempt.stage) << '_' << std::setfill('0') << std::setw(3) << nextPicture / 1s;
    phone.screenshot(pictures / (name.str() + ".png"));
    nextPicture += pictureGap;
  }
  attempt.outcome = outcomeOn(phone);
  // The game refills a beaten hero's health at once.
  if (attempt.outcome != Outcome::lost) {
    attempt.healthShare = game.hero.dudeHealth / game.hero.maxHealth;
  }
  return attempt;
}

void touchAtRandom(Hand& hand) {
  Random& random = hand.random;
  const Finger finger = random.pick(std::array{Finger::left, Finger::right});
  const Point at{static_cast<double>(random(0, static_cast<int>(screenWidth))),
                 static_cast<double>(random(0, static_cast<int>(screenHeight)))};
  // From 4 upwards nothing is asked, so a finger that is down stays where it is.
  switch (random(0, 9)) {
    case 0: hand.tap(finger, at); break;
    case 1:
    case 2: hand.hold(finger, at); break;
    case 3: hand.lift(finger); break;
    default: break;
  }
}

}  // namespace tumbra
