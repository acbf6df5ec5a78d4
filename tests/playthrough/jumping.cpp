#include "playthrough/jumping.hpp"

#include <algorithm>

#include "playthrough/hand.hpp"

namespace tumbra {
namespace {

// The hero's flight as a player comes to know it, in ticks and content units.
constexpr double tickLength = 1000.0 / ticksPerSecond;
constexpr double fallPerTick = 0.5;
constexpr double jumpSpeed = 9.65;
constexpr Point heroReach = heroShape[2];

constexpr Polygon obstacleWithMargin = box(26, 74);

constexpr int reactionTicks = Hand::reactionTime.count() * ticksPerSecond / 1000;
constexpr int ticksForeseen = 75;
constexpr int longestWait = 20;
constexpr int never = ticksForeseen;

// Worth is measured in points of health.
constexpr double coinWorth = 0.5;
constexpr double stumbleCost = 0.2;  ///< For each tick of being pushed by a platform's side.
constexpr double leastGain = 0.4;    ///< A jump spoils the aim, so it must be worth something.

/// Something that the hero may run into.
struct Thing {
  Point at;
  Point step;   ///< Each tick.
  Point reach;  ///< Half its size.
  double worth = 0;

  [[nodiscard]] Point after(int ticks) const { return at + step * ticks; }
  [[nodiscard]] bool touches(Point hero, int ticks) const {
    const Point apart = after(ticks) - hero;
    return std::abs(apart.x) < reach.x + heroReach.x && std::abs(apart.y) < reach.y + heroReach.y;
  }
};

struct Outlook {
  Point hero;
  double fall = 0;  ///< The hero's, each tick.
  std::vector<Thing> platforms;
  std::vector<Thing> things;
};

Thing passing(const Actor& actor, const Polygon& shape, double worth) {
  return {actor.position() + (shape[0] + shape[2]) * 0.5,
          {-actor.speed * tickLength, 0},
          (shape[2] - shape[0]) * 0.5,
          worth};
}

double shotPower(const Combat& combat, int bulletIdx) {
  return combat.bullets.row(bulletIdx).kind.power;
}

double worthOf(const Combat& combat, const Collectable& item) {
  const HeroState& hero = combat.game.hero;
  switch (item.name) {
    case Item::coinB: return coinWorth;
    case Item::health: return std::min(hero.maxHealth - hero.dudeHealth, hero.maxHealth / 4);
    case Item::bullet:
      return 20 *
             std::log2(shotPower(combat, item.bulletIdx) / shotPower(combat, combat.bulletIdx));
    case Item::camelRide: return 20;
    case Item::finishStage: return 1000;
    case Item::death1:
    case Item::stopEnemyShooting: return 8;
    case Item::teleport:
    case Item::magnet: return 3;
  }
  return 0;
}

/// What running into the target would cost, after the shots that there is still time for.
double costOf(const Combat& combat, const Target& target) {
  const double timeLeft = std::max(target.x - combat.dude->x - 50, 0.0) / target.speed;
  const auto gap = static_cast<double>((combat.game.tuning.shootingSpeed + 70ms).count());
  return std::max(target.health - shotPower(combat, combat.bulletIdx) * timeLeft / gap, 0.0);
}

Outlook lookAhead(const Combat& combat, const Sight& sight) {
  const Layers& layers = combat.game.layers;
  Outlook outlook{combat.dude->position(), sight.velocity(combat.dude).y * tickLength};
  for (const auto& platform : layers.platformGroup->each<Platform>()) {
    const double length = 2 * platformShape[2].x;
    outlook.platforms.push_back(passing(platform, box(length, platform->thickness), 0));
  }
  std::vector<Thing>& things = outlook.things;
  for (const auto& item : layers.collectableGroup->each<Collectable>()) {
    // A coin is taken for smaller than it is, and a bad item for larger, to be sure of both.
    const double worth = worthOf(combat, item);
    const double side = worth < 0 ? 36 : 16;
    things.push_back(passing(item, box(side, std::max(side, item->height() - 20)), worth));
  }
  for (const auto& obstacle : layers.fgGroup->each<Obstacle>()) {
    things.push_back(passing(obstacle, obstacleWithMargin, -costOf(combat, obstacle)));
  }
  for (const auto& enemy : layers.enemyGroup->each<StreamEnemy>()) {
    things.push_back(passing(enemy, enemy->kind->shape, -costOf(combat, enemy)));
  }
  for (const auto& flyer : layers.airEnemyGroup->each<StreamEnemy>()) {
    things.push_back({flyer->position(), {}, airShape[2], -flyer->health});
  }
  return outlook;
}

/// The worth of all that the hero meets if it jumps after `jumpTick` ticks.
double worthOfJump(const Outlook& outlook, int jumpTick) {
  Point hero = outlook.hero;
  double fall = outlook.fall;
  double worth = 0;
  bool isStanding = false;
  std::vector<Thing> unmet = outlook.things;
  for (int tick = 0; tick < ticksForeseen; ++tick) {
    if (tick == jumpTick && isStanding) fall = -jumpSpeed;
    fall += fallPerTick;
    const double before = hero.y;
    hero.y = std::min(hero.y + fall, restingHeight);
    isStanding = hero.y < before + fall;
    for (const Thing& platform : outlook.platforms) {
      if (!platform.touches(hero, tick)) continue;
      const double clearance = platform.reach.y + heroReach.y;
      if (before <= platform.at.y - clearance + 1) {
        hero.y = platform.at.y - clearance;
        isStanding = true;
      } else if (before >= platform.at.y + clearance - 1) {
        hero.y = platform.at.y + clearance;
        fall = 0;
      } else {
        worth -= stumbleCost;
      }
    }
    if (isStanding) fall = 0;
    std::erase_if(unmet, [&](const Thing& thing) {
      const bool isMet = thing.touches(hero, tick);
      if (isMet) worth += thing.worth;
      return isMet;
    });
  }
  return worth;
}

}  // namespace

bool isTimeToJump(const Combat& combat, const Sight& sight) {
  const Outlook outlook = lookAhead(combat, sight);
  const double worthNow = worthOfJump(outlook, reactionTicks);
  if (worthNow < worthOfJump(outlook, never) + leastGain) return false;
  // Waits for as long as that loses nothing, but not to the very last tick.
  for (int wait = 2; wait < longestWait; wait += 2) {
    if (worthOfJump(outlook, reactionTicks + wait) >= worthNow) return false;
  }
  return true;
}

}  // namespace tumbra
