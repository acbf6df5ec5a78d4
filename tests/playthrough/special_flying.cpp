#include "playthrough/special_flying.hpp"

#include <algorithm>
#include <deque>

#include "combat/aiming.hpp"
#include "playthrough/sight.hpp"
#include "special/flyer_pod.hpp"
#include "special/jetpack.hpp"
#include "special/pod.hpp"
#include "special/scorpion.hpp"

namespace tumbra {
namespace {

constexpr double tickTime = 1000.0 / ticksPerSecond;
constexpr int reactionTicks = Hand::reactionTime * ticksPerSecond / 1s;
constexpr double fallPerTick = 0.5;  ///< What gravity adds to a tick's way.

/// The hero's height in each of the coming ticks, as far as a person looks ahead.
using Course = std::array<double, 22>;

/// How the hero is built, about its centre.
struct Build {
  Size reach;  ///< A shot whose centre comes this close hits.
  Point muzzle;
};
constexpr Build jetpack{.reach = {18, 32}, .muzzle = {32, -6}};
constexpr Build flyerPod{.reach = {48, 52}, .muzzle = {52, 10}};
constexpr Build lander{.reach = {26, 28}, .muzzle = PodBoss::muzzle};

/// What meeting it would cost; a drop is a gain.
double harmOf(Actor& actor) {
  if (const auto* shot = actor.as<Shot>()) return shot->isHerosOwn ? 0 : shot->power;
  if (const auto* target = actor.as<Target>()) return std::max(target->health, 0.0);
  return actor.type == Type::collectable ? -25 : 0;
}

/// What all who fly have in common: an eye for what is coming, and the kill-all button.
class Aviator : public Tactic {
 public:
  Aviator(const Fighter& fighter, Build heroBuild) : hero(fighter), build(heroBuild) {}

  void play(Hand& hand) final {
    Game& game = hero.game;
    _sight.look(game);
    const bool isInTrouble = game.layers.airEnemyGroup->members().size() >= 6 &&
                             game.hero.dudeHealth < 0.75 * game.hero.maxHealth;
    if (isInTrouble && game.progress.coinCount >= 100 && game.now() >= _nextKillAll) {
      if (hand.tap(Finger::left, "killAll")) _nextKillAll = game.now() + 2s;
    } else {
      fly(hand);
    }
    if (const std::optional<Point> at = aim()) hand.hold(Finger::right, *at);
  }

 protected:
  virtual void fly(Hand& hand) = 0;
  [[nodiscard]] virtual std::optional<Point> aim() const = 0;

  /// What a course runs into, once it is no longer too late to choose.
  [[nodiscard]] double harmOn(const Course& course) const {
    const Layers& layers = hero.game.layers;
    double harm = 0;
    for (const Handle<>& group : {layers.actorGroup, layers.frontGroup, layers.airEnemyGroup}) {
      for (const Handle<Actor>& actor : group->each<Actor>()) {
        if (meets(actor, course)) harm += harmOf(actor);
      }
    }
    return harm;
  }

  /// Where to point so that a shot meets `target`: it leaves the muzzle, but for the place where
  /// the line from the hero's centre through the finger meets the right edge.
  [[nodiscard]] Point pointToHit(Point target, double heroY) const {
    const Point centre{hero.initX, heroY};
    const Point edge{screenWidth, heightAt(centre + build.muzzle, target, screenWidth)};
    return {target.x, heightAt(centre, edge, target.x)};
  }

  const Fighter& hero;
  Build build;

 private:
  [[nodiscard]] bool meets(const Actor& actor, const Course& course) const {
    const bool isThrown = actor.type == Type::bulletBomb || actor.type == Type::collectable;
    const double bulk = actor.type == Type::bullet ? 0 : 8;
    Point at = actor.position();
    Point step = _sight.velocity(actor) * tickTime;
    for (int tick = 0; tick < std::ssize(course); ++tick) {
      if (isThrown) step.y += fallPerTick;
      at = at + step;
      if (tick >= reactionTicks && std::abs(at.x - hero.initX) < build.reach.width + bulk &&
          std::abs(at.y - course.at(tick)) < build.reach.height + bulk) {
        return true;
      }
    }
    return false;
  }

  Sight _sight;
  Millis _nextKillAll{};
};

/// Works the fly button to slip between the shots, and keeps firing where the stinger swings.
class ScorpionHunter : public Aviator {
 public:
  explicit ScorpionHunter(const ScorpionBoss& boss) : Aviator(boss.hero, jetpack), _boss(boss) {}

 private:
  void fly(Hand& hand) override {
    const bool isDown = hand.isDown(Finger::left);
    if (leastHarm(!isDown) < leastHarm(isDown)) {
      if (isDown) {
        hand.lift(Finger::left);
      } else {
        hand.hold(Finger::left, "here");
      }
    }
    _asked.pop_front();
    _asked.push_back(hand.isDown(Finger::left));
  }

  [[nodiscard]] std::optional<Point> aim() const override {
    return pointToHit(_boss.stinger->position() + Point{-20, -22}, hero.dudeFight->y);
  }

  /// Of the courses that begin with the button so, and change over once.
  [[nodiscard]] double leastHarm(bool isHeld) const {
    return std::min({harmOn(courseOf(isHeld, 6)), harmOn(courseOf(isHeld, 11)),
                     harmOn(courseOf(isHeld, std::tuple_size_v<Course>))});
  }

  [[nodiscard]] Course courseOf(bool isHeld, int ticks) const {
    const Object& dude = hero.dudeFight;
    double y = dude.y;
    double step = dude.body.linearVelocity().y / ticksPerSecond;
    Course course{};
    for (int tick = 0; tick < std::ssize(course); ++tick) {
      step += fallPerTick;
      course.at(tick) = y = std::min(y + step, 247.0);
      const bool isDown =
          tick < reactionTicks ? _asked.at(tick) : isHeld == (tick - reactionTicks < ticks);
      if (isDown && y > dude.height()) step = -5;
    }
    return course;
  }

  const ScorpionBoss& _boss;
  std::deque<bool> _asked = std::deque(reactionTicks, false);  ///< The button, in the next ticks.
};

/// Taps the safest height with one finger, and holds fire on the nearest enemy with the other.
class Pilot : public Aviator {
 public:
  using Aviator::Aviator;

 private:
  void fly(Hand& hand) override {
    if (hero.game.now() < _nextMove) return;
    double best = _height;
    for (int y = 60; y <= 260; y += 20) {
      if (costOf(y) < costOf(best)) best = y;
    }
    if (best == _height || !hand.tap(Finger::left, {hero.initX, best})) return;
    _height = best;
    _nextMove = hero.game.now() + 400ms;
  }

  /// Of two equally safe heights the nearer is better.
  [[nodiscard]] double costOf(double height) const {
    Course course{};
    course.fill(height);
    return harmOn(course) + std::abs(height - _height) / screenHeight;
  }

  [[nodiscard]] std::optional<Point> aim() const override {
    const auto enemies = hero.game.layers.airEnemyGroup->each<Enemy>();
    const auto nearest = std::ranges::min_element(
        enemies, {}, [this](const Enemy& enemy) { return std::abs(enemy.x - hero.initX); });
    if (nearest == enemies.end()) return std::nullopt;
    const Point enemy = (*nearest)->position();
    if (hero.initX < screenCentre.x) return pointToHit(enemy, _height);
    // A ship dodges a finger that is near it, so point beyond it or short of it.
    const double x = enemy.x > 100 ? enemy.x - 90 : enemy.x + 90;
    return Point{x, heightAt(Point{hero.initX, _height} + build.muzzle, enemy, x)};
  }

  double _height = hero.dudeFight->y;
  Millis _nextMove{};
};

}  // namespace

std::unique_ptr<Tactic> flyingTactic(const Stage& stage) {
  if (const auto* boss = dynamic_cast<const ScorpionBoss*>(&stage)) {
    return std::make_unique<ScorpionHunter>(*boss);
  }
  if (const auto* boss = dynamic_cast<const JetpackBoss*>(&stage)) {
    return std::make_unique<Pilot>(boss->hero, jetpack);
  }
  if (const auto* boss = dynamic_cast<const FlyerPodBoss*>(&stage)) {
    return std::make_unique<Pilot>(boss->hero, flyerPod);
  }
  if (const auto* boss = dynamic_cast<const PodBoss*>(&stage)) {
    return std::make_unique<Pilot>(boss->hero, lander);
  }
  return nullptr;
}

}  // namespace tumbra
