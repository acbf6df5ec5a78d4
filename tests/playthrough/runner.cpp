#include "playthrough/runner.hpp"

#include <algorithm>

#include "combat/aiming.hpp"
#include "playthrough/jumping.hpp"
#include "world/world.hpp"

namespace tumbra {
namespace {

constexpr Point muzzleOffset{32, 15};  ///< From the shoulder, with the gun level.
constexpr Point pivot{-50, -20};   ///< From the shoulder: the gun points from here to the finger.
constexpr double shotTime = 1000;  ///< Milliseconds to the screen's edge, however far that is.
constexpr Rect shotArea{0, 0, screenWidth, 100 * screenHeight};  ///< The bottom ends no shot.
constexpr Rect aimingArea{screenWidth / 3 + 10, 10, screenWidth * 2 / 3 - 20, screenHeight - 20};

constexpr double shootersUrgency = 3;
constexpr double bystandersDelay = 5000;  ///< Milliseconds.

constexpr double troubleShare = 0.35;  ///< Of the full health.
constexpr Millis killAllGap = 3s;
constexpr Millis jumpGap = 400ms;  ///< Until then the last jump has not been seen to happen.

/// Where the ray from `from` through `through`, which points to the right, leaves `area`.
Point exitPoint(Point from, Point through, Rect area) {
  const Point way = through - from;
  double stretch = (area.x + area.width - from.x) / std::max(way.x, 0.01);
  if (way.y != 0) {
    const double edge = way.y < 0 ? area.y : area.y + area.height;
    stretch = std::min(stretch, std::max((edge - from.y) / way.y, 0.01));
  }
  return from + way * stretch;
}

class Runner : public Tactic {
 public:
  explicit Runner(const Combat& combat) : _game(combat.game), _combat(combat) {}

  void play(Hand& hand) override {
    _sight.look(_game);
    const std::vector<Handle<Target>> targets = targetsAhead();
    if (isInTrouble(targets) && hand.tap(Finger::left, "killAll")) {
      _nextKillAll = _game.now() + killAllGap;
    }
    // A jump would end a ride, whose spray is worth more than anything that a jump reaches.
    if (!_combat.isDudeRiding && _game.now() >= _nextJump && isTimeToJump(_combat, _sight) &&
        hand.tap(Finger::left, "jump")) {
      _nextJump = _game.now() + jumpGap;
    }
    const auto first = std::ranges::min_element(
        targets, {}, [this](const Target& target) { return timeToSpare(target); });
    hand.hold(Finger::right, first != targets.end()
                                 ? touchToHit(*first)
                                 : Point{aimingArea.x + aimingArea.width, _combat.dude->y});
  }

 private:
  [[nodiscard]] std::vector<Handle<Target>> targetsAhead() const {
    const Layers& layers = _game.layers;
    std::vector<Handle<Target>> targets;
    for (const Handle<>& group : {layers.enemyGroup, layers.airEnemyGroup, layers.fgGroup}) {
      for (const Handle<Target>& target : group->each<Target>()) {
        const double x = placeAfter(target, Hand::reactionTime.count()).x;
        if (target->health > 0 && x > _combat.dude->x + muzzleOffset.x && target->x < screenWidth) {
          targets.push_back(target);
        }
      }
    }
    return targets;
  }

  [[nodiscard]] bool isInTrouble(const std::vector<Handle<Target>>& targets) const {
    const auto isEnemy = [](const Target& target) { return target.type != Type::obstacle; };
    return _game.now() >= _nextKillAll &&
           _game.hero.dudeHealth < troubleShare * _game.hero.maxHealth &&
           std::ranges::count_if(targets, isEnemy) >= 2;
  }

  /// Flyers hover, so they are not led.
  [[nodiscard]] static Point placeAfter(Target& target, double milliseconds) {
    const auto* enemy = target.as<StreamEnemy>();
    const Polygon& shape = enemy != nullptr ? enemy->kind->shape : obstacleShape;
    const double speed = target.type == Type::airEnemy ? 0 : target.speed;
    return target.position() + (shape[0] + shape[2]) * 0.5 - Point{speed * milliseconds, 0};
  }

  /// The milliseconds until the target must be dealt with. One that shoots cannot wait as long,
  /// and one that will pass over or under the hero can wait longer.
  [[nodiscard]] double timeToSpare(const Target& target) const {
    const double arrival = (target.x - _combat.dude->x) / target.speed;
    const auto* enemy = dynamic_cast<const StreamEnemy*>(&target);
    if (enemy != nullptr && enemy->kind->bulletIndex != 0) return arrival / shootersUrgency;
    const bool willPass = std::abs(target.y - _combat.dude->y) > 2 * heroShape[2].y;
    return willPass ? arrival + bystandersDelay : arrival;
  }

  /// A shot flies from the muzzle to where the line from the hero through the finger leaves the
  /// screen. The gun's tilt and the target's lead depend on the answer, so it is refined.
  [[nodiscard]] Point touchToHit(Target& target) const {
    const Point hero = heroAtNextShot();
    const Point shoulder = _combat.weapon->position() + (hero - _combat.dude->position());
    double flight = 0;
    Point touch = target.position();
    for (int pass = 0; pass < 3; ++pass) {
      const Point muzzle = shoulder + turned(muzzleOffset, slopeAngle(shoulder + pivot, touch));
      Point place = placeAfter(target, static_cast<double>(Hand::reactionTime.count()) + flight);
      place.x = std::max(place.x, muzzle.x + 10);
      const Point end = exitPoint(muzzle, place, shotArea);
      flight = shotTime * distance(muzzle, place) / std::max(distance(muzzle, end), 1.0);
      touch = exitPoint(hero, end, aimingArea);
    }
    return {std::max(touch.x, aimingArea.x), touch.y};
  }

  [[nodiscard]] Point heroAtNextShot() const {
    const Dude& dude = _combat.dude;
    return {dude.x, std::min(_sight.ahead(dude, Hand::reactionTime).y, restingHeight)};
  }

  const Game& _game;
  const Combat& _combat;
  Sight _sight;
  Millis _nextJump{};
  Millis _nextKillAll{};
};

}  // namespace

std::unique_ptr<Tactic> runningTactic(const Scene& scene) {
  return std::make_unique<Runner>(dynamic_cast<const World&>(*scene.stage).combat);
}

}  // namespace tumbra
