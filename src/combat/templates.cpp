/*
 * Fills the tables from which bullets, enemies, platforms and items are made on the current stage.
 * An enemy starts from the fixed row for its code, and its pace, outline and remains may then be
 * replaced by an exception for the stage. Pictures come from the rows passed in. The hero's
 * factors are multiplied into the values here, so a later change to them reaches the tables only
 * when they are filled again.
 */
#include "combat/templates.hpp"

#include <algorithm>

#include "animation/sprite_set.hpp"
#include "combat/collision.hpp"

namespace tumbra {
namespace {

constexpr Polygon smallSquare = box(10, 10);
// Not centred: 15 units a side, reaching 10 to the left and up but only 5 to the right and down.
constexpr Polygon largeSquare = box(-10, -10, 5, 5);

// The usual traits of an enemy code, found at index code - 1. Pictures are named by member
// pointers, so that one constant table serves the row of every stage.
struct EnemyKind {
  Name EnemyRow::*look;
  std::string_view sequence;  ///< None for a still picture.
  int frames;
  Millis time;
  Type type;
  double speed;
  double health;
  int bulletIndex;
  Polygon shape;
  Name EnemyRow::*remains;
};

using E = EnemyRow;
// clang-format off
constexpr std::array<EnemyKind, 10> enemyKinds{{
  {&E::boxing_sprite,       "boxing",       20, 100ms, Type::enemy,    worldSpeed,       1,   0, heroShape, &E::groundDead},
  {&E::walking_sprite,      "walking",      15, 100ms, Type::enemy,    groundEnemySpeed, 1,   0, heroShape, &E::groundDead},
  {&E::air_sprite,          "flying",        2, 100ms, Type::airEnemy, airEnemySpeed,    1,   2, airShape,  &E::airDead},
  {&E::throwing_sprite,     "throwing",     15, 400ms, Type::enemy,    worldSpeed,       2,   3, heroShape, &E::groundDead},
  {&E::shooting_sprite,     "shooting",     10, 100ms, Type::enemy,    worldSpeed,       2,   7, heroShape, &E::groundDead},
  {&E::heavyAir_sprite,     "flying2",       2, 100ms, Type::airEnemy, airEnemySpeed,    2,   6, airShape,  &E::airHeavyDead},
  {&E::airHeavy2_sprite,    "flyingHeavy2",  2, 100ms, Type::airEnemy, airEnemySpeed,    2,   8, airShape,  &E::airHeavy2Dead},
  {&E::groundLight,         "",              0,   0ms, Type::enemy,    airEnemySpeed,    0.1, 0, airShape,  &E::groundLightDead},
  {&E::groundHeavy,         "heavyDance",   20, 100ms, Type::enemy,    groundEnemySpeed, 3,   0, heroShape, &E::groundHeavyDead},
  {&E::groundHeavyShooting, "heavyshoot2",  15, 100ms, Type::enemy,    groundEnemySpeed, 3,   9, heroShape, &E::groundHeavyDead},
}};
// clang-format on

/// Something that differs for one enemy code on some stages, since another creature plays it.
template <class T>
struct Exception {
  StageRange stages;
  int code;
  T value;
};

// The first match wins, so entries for the same code must not overlap in their stages unless their
// order is meant to decide.
template <class T>
T exceptionOr(const auto& exceptions, StageId stage, int code, T usual) {
  const auto found = std::ranges::find_if(exceptions, [&](const Exception<T>& exception) {
    return exception.code == code && exception.stages.contains(stage);
  });
  return found != std::end(exceptions) ? found->value : usual;
}

struct Pace {
  int frames;
  Millis time;
};

// Replaces the frame count and time but not the sequence name. Code 7 usually has 2 frames in 100
// ms; on stage 2 of level 2 it has 20 in 100 ms, and on stage 4 of level 3 it has 4 in 400 ms.
constexpr std::array<Exception<Pace>, 6> enemyPaces{{
    {wholeLevel(3), 3, {4, 400ms}},
    {{{3, 4}, {4, 6}}, 4, {10, 400ms}},
    {{{3, 1}, {3, 2}}, 5, {20, 400ms}},
    {{{2, 1}, {2, 3}}, 7, {20, 100ms}},
    {{{3, 4}}, 7, {4, 400ms}},
    {{{5, 1}}, 10, {10, 100ms}},
}};

constexpr Polygon hoofedShape = box(-40, -5, 25, 30);
constexpr Polygon monkeyShape = box(-10, -35, 10, 22);

// The outline does not follow the picture, so a creature of another build needs its own. A code
// without an entry, such as 3, keeps the shape of its kind.
constexpr std::array<Exception<Polygon>, 10> enemyShapes{{
    {{{2, 1}, {2, 3}}, 7, box(-50, -15, 15, 10)},  // The flying cow.
    {{{2, 3}, {2, 5}}, 4, hoofedShape},
    {{{2, 3}, {2, 5}}, 9, hoofedShape},
    {{{2, 2}, {2, 5}}, 1, monkeyShape},
    {{{2, 2}, {2, 5}}, 2, monkeyShape},
    {{{2, 2}, {2, 2}}, 4, monkeyShape},
    {{{2, 2}, {2, 5}}, 5, monkeyShape},
    {wholeLevel(3), 9, box(-70, 10, -10, 35)},  // The dog.
    {wholeLevel(3), 7, box(-15, -15, 10, 15)},  // The pigeon.
    {wholeLevel(4), 4, box(-10, -35, 10, 1)},   // A robot folded down on its wheel.
}};

Name remainsOf(const EnemyRow& row, StageId stage, int code) {
  // Built at each call, unlike the constant tables above, because two of the names come from the
  // row.
  const std::array<Exception<Name>, 3> exceptions{{
      {{{2, 1}}, 5, row.airHeavy2Dead},
      {wholeLevel(4), 4, "robotwheeldead.png"},
      {{{2, 3}, {2, 5}}, 4, row.groundHeavyDead},
  }};
  return exceptionOr(exceptions, stage, code, row.*enemyKinds[code - 1].remains);
}

// Gives no look when the row names no animation and none was stored before. A still picture is
// returned before the stored animations are touched.
std::optional<Look> enemyLook(Game& game, const EnemyRow& row, int code) {
  const EnemyKind& kind = enemyKinds[code - 1];
  const Name name = row.*kind.look;
  if (kind.sequence.empty()) return game.stage.image(name);
  std::optional<Animation>& slot = game.enemy_spriteSet[code - 1];
  // The slot belongs to the game and not to `combat`: a null name keeps the animation an earlier
  // call left there, while a new name replaces it.
  if (!name.isNull()) {
    const Pace pace =
        exceptionOr(enemyPaces, game.progress.current, code, Pace{kind.frames, kind.time});
    slot = Animation{name, kind.sequence, pace.frames, pace.time};
  }
  if (!slot) return std::nullopt;
  return createSpriteSet(game, *slot);
}

}  // namespace

void createBulletTemplates(Combat& combat, const BulletRow& row) {
  Game& game = combat.game;
  // The hero's power factor applies to his own bullets alone: with a factor of 1.5, the heavy one
  // has 5 * 1.5 = 7.5. Enemy bullets keep the power given.
  const auto heros = [&](Name image, double power) {
    return BulletTemplate{{game.stage.image(image), 1, power * game.hero.shotPowerFactor,
                           smallSquare, true, collisionHandler(combat)}};
  };
  const auto enemys = [&](Name image, double scale, double power, const Polygon& shape) {
    return ShotKind{game.stage.image(image), scale, power, shape, false, collisionHandler(combat)};
  };
  constexpr double air = 0.2;
  constexpr double ground = 0.3;
  // The city's robots fire lasers: half as often, and much faster.
  const auto laserOn = [&](StageRange stages) {
    return stages.contains(game.progress.current) ? 2 * bulletSpeed : bulletSpeed;
  };
  // The order is fixed by the numbers used elsewhere, counted from 1. The flying enemy's
  // bulletIndex of 2 means airNormal, and the shooting one's 7 means groundVeryHeavy. An enemy
  // with 0 names no bullet. Inserting an entry would shift all that follow.
  combat.bullets = {{{
      heros(row.dudeNormal, 1),
      {.kind = enemys(row.airNormal, air, 1, smallSquare), .speed = laserOn(wholeLevel(3))},
      {.kind = enemys(row.groundHeavy, ground, 2, largeSquare), .spinning = true},
      heros(row.dudeHeavy, 5),
      heros(row.dudeLight, 2),
      {.kind = enemys(row.airHeavy, air, 2, smallSquare), .spinning = true},
      {.kind = enemys(row.groundVeryHeavy, ground, 3, smallSquare), .spinning = true},
      {.kind = enemys(row.airHeavy2, air, 2, smallSquare), .speed = laserOn({{3, 4}})},
      {.kind = enemys(row.groundHeavy2, ground, 3, largeSquare)},
  }}};
}

void createEnemyTemplates(Combat& combat, const EnemyRow& row) {
  Game& game = combat.game;
  const StageId stage = game.progress.current;
  // Codes count from 1 and indices from 0. The table must have no more codes than `enemyKinds` has
  // rows, since both are read with the same index.
  for (int code = 1; combat.enemy.has(code); ++code) {
    const EnemyKind& kind = enemyKinds[code - 1];
    const bool isRobot = stage.level == 4 && (code == 2 || code == 4 || code == 10);
    combat.enemy[code - 1] = {
        .look = enemyLook(game, row, code),
        .remains = game.stage.image(remainsOf(row, stage, code)),
        .type = kind.type,
        .speed = kind.speed,
        .baseHealth = kind.health,
        .health = kind.health * game.hero.enemyHealthFactor,
        .bulletIndex = kind.bulletIndex,
        .shape = exceptionOr(enemyShapes, stage, code, kind.shape),
        .hasSlimRemains = kind.remains == &EnemyRow::groundDead,
        .head = isRobot ? std::optional(game.stage.image("robotHead.png")) : std::nullopt};
  }
}

void createPlatformTemplates(Combat& combat, const PlatformRow& row) {
  Scope& stage = combat.game.stage;
  combat.platforms = {
      {{{stage.image(row.solid), platformShape}, {stage.image(row.solidThin), thinPlatformShape}}}};
}

void createCollectableTemplates(Combat& combat) {
  Scope& stage = combat.game.stage;
  // The numbers beside the bullet items, 1, 4 and 5, are the places of the hero's own bullets in
  // the table of bullets, so the two tables must change together.
  combat.collectables = {{{
      {createSpriteSet(combat.game, {"coin", "fliping", 8, 150ms}), Item::coinB},
      {stage.image("health.png"), Item::health},
      {stage.image("itembullet1.png"), Item::bullet, 1},
      {stage.image("itemdeath1.png"), Item::death1},
      {stage.image("itembullet3.png"), Item::bullet, 4},
      {stage.image("itembullet4.png"), Item::bullet, 5},
      {stage.image("collectable_ride.png"), Item::camelRide},
      {stage.image("finish.png"), Item::finishStage},
      {stage.image("transport.png"), Item::teleport},
  }}};
}

void createPowerUpTemplates(Combat& combat) {
  Scope& stage = combat.game.stage;
  combat.powerUps = {{{{stage.image("magnet.png"), Item::magnet},
                       {stage.image("stopShooting.png"), Item::stopEnemyShooting}}}};
}

}  // namespace tumbra
