/*
 * Releases a stage's objects as their times come up. Each spawn function asks its own timeline for
 * a due entry of its layout stream, looks up the template by the entry's code, and adds the actor
 * to the layer group that `scrollWorld` moves. A call takes at most one entry from its stream, so
 * these functions must be called again and again while the stage runs.
 */
#include "world/spawners.hpp"

#include "combat/collectables.hpp"
#include "combat/collision.hpp"
#include "combat/hero.hpp"

namespace tumbra {
namespace {

/// The stage times at which the action button changes between jumping and rolling.
constexpr std::array buttonActionSeq{1000.0, 1200.0};

// In the zero-ground stream, codes 1 to 3 are scenery that merely passes, and those from here on
// become bombs.
constexpr int firstBombCode = 4;

// Gives null when nothing is due. The pointer leads into the stream's own vector, so it holds only
// while the layout stays unchanged; `spawnEnemies` also counts on that to work out an entry's
// position.
const LayoutEntry* takeDue(const World& world, Timeline& timeline, const Stream& stream) {
  const auto due = timeline.takeDue(stream.entries, world.game.stageTime(), &LayoutEntry::time);
  return due ? &stream.entries[*due] : nullptr;
}

// Adds an actor without a physics body, since plain scenery has none; callers that need one add it
// afterwards.
template <class T>
Handle<T> release(Game& game, Object& group, const Look& look, Point at, Type type, double speed) {
  const Handle<T> actor = game.stage.add<T>(group, look, {.at = at});
  actor->type = type;
  actor->speed = speed;
  return actor;
}

void watchHero(World& world) {
  Combat& combat = world.combat;
  if (combat.dude->x < combat.dudeInit.x) {
    world.game.stage.after(200ms, [&combat] { returnDudeToStart(combat); });
  }
  if (world.timelines.buttonAction.takeDue(buttonActionSeq, world.game.stageTime(),
                                           std::identity())) {
    // The two flips, at 1000 and 1200 ms of stage time, by themselves bring the mode back to what
    // it was.
    combat.isJumpMode = !combat.isJumpMode;
    // A landing in between would have left only the roll button showing.
    if (combat.isJumpMode) showActionButtons(combat);
  }
}

}  // namespace

void spawnPlatforms(World& world) {
  // Comes before the early return, so that the hero is watched on each call and not only when a
  // platform is due.
  watchHero(world);
  const LayoutEntry* entry = takeDue(world, world.timelines.platforms, world.layout.platforms);
  if (entry == nullptr) return;
  Game& game = world.game;
  const PlatformTemplate& kind = world.combat.platforms.row(entry->code);
  const auto platform = release<Platform>(game, game.layers.platformGroup, kind.image, entry->at,
                                          Type::platform, worldSpeed);
  // Counts on a top corner at index 0 and a bottom corner at index 2: y values of -10 and 10 give
  // a thickness of 20, while the reverse order would make it negative.
  platform->thickness = kind.shape[2].y - kind.shape[0].y;
  // A fixed body is not moved by gravity or by what lands on it; `scrollWorld` carries it left by
  // changing its x.
  game.engine.physics.addBody(platform, {.type = BodyType::fixed,
                                         .shapes = {kind.shape},
                                         .friction = 0.6,
                                         .bounce = 0,
                                         .filter = platformFilter});
}

void spawnObstacles(World& world) {
  const LayoutEntry* entry = takeDue(world, world.timelines.obstacles, world.layout.obstacles);
  if (entry == nullptr) return;
  Game& game = world.game;
  const ObstacleTemplate& kind = world.obstacles.row(entry->code);
  const auto obstacle = release<Obstacle>(game, game.layers.fgGroup, kind.image, entry->at,
                                          Type::obstacle, worldSpeed);
  obstacle->setScale(kind.scale);
  obstacle->health = obstacle->baseHealth = kind.health;
  obstacle->deadSpriteSet = kind.deadSpriteSet;
  game.engine.physics.addBody(obstacle, {.shapes = {obstacleShape},
                                         .friction = 0.6,
                                         .bounce = 0.1,
                                         .filter = obstacleFilter,
                                         .isFixedRotation = true});
}

void spawnNoPhyFGs(World& world) {
  const LayoutEntry* entry = takeDue(world, world.timelines.noPhyFGs, world.layout.noPhyFGs);
  if (entry == nullptr) return;
  // Stands 20 units higher than the layout says, while zero grounds stand 20 lower.
  release<Actor>(world.game, world.game.layers.noPhyFGGroup, world.noPhyFGs.row(entry->code),
                 entry->at - Point{0, 20}, Type::none, worldSpeed);
}

void spawnZeroGrounds(World& world) {
  const LayoutEntry* entry = takeDue(world, world.timelines.zeroGrounds, world.layout.zeroGrounds);
  if (entry == nullptr) return;
  Game& game = world.game;
  Object& group = game.layers.zeroGroundGroup;
  const Image& image = world.zeroGrounds.row(entry->code);
  const Point at = entry->at + Point{0, 20};
  constexpr double speed = 1.2 * worldSpeed;  // What is nearer than the ground passes faster.
  if (entry->code < firstBombCode) {
    release<Actor>(game, group, image, at, Type::none, speed);
    return;
  }
  const auto bomb = release<Shot>(game, group, image, at, Type::bulletBomb, speed);
  bomb->power = bombPower;
  bomb->onCollision = collisionHandler(world.combat);
  // It weighs as much as sixty soldiers, and would fling any that it met out of the stage.
  throwAcross(game, bomb, {.side = 30, .force = 300, .spin = 20, .isSensor = true});
}

void spawnEnemies(World& world) {
  Game& game = world.game;
  // Done even when no enemy is due, so the flyers' group is brought back to the front on each
  // call.
  game.layers.airEnemyGroup->toFront();
  const LayoutEntry* entry = takeDue(world, world.timelines.enemies, world.layout.enemies);
  if (entry == nullptr) return;
  const EnemyTemplate& kind = world.combat.enemy.row(entry->code);
  const bool flies = kind.type == Type::airEnemy;
  const auto enemy =
      release<StreamEnemy>(game, flies ? game.layers.airEnemyGroup : game.layers.enemyGroup,
                           *kind.look, entry->at, kind.type, kind.speed);
  // The river's fourth enemy, whichever row of the file gave it, guards the way at double strength.
  const auto released = entry - world.layout.enemies.entries.data() + 1;
  // `released` counts from 1 among the entries that survived parsing: if one of the first four was
  // dropped, the guard is the file's fifth. A template health of 10 would give it 20.
  const bool isRiverGuard = game.progress.current == StageId{2, 3} && released == 4;
  // The enemy keeps a pointer and not a copy, so the template must outlive it.
  enemy->kind = &kind;
  enemy->health = isRiverGuard ? 2 * kind.health : kind.health;
  // `driftFlyers` times a flyer's hops from this moment, so the wait for the first one starts at
  // its release.
  enemy->timeLastMove = game.now();
  game.engine.physics.addBody(enemy, {.shapes = {kind.shape},
                                      .friction = flies ? 0 : 0.6,
                                      .bounce = 0,
                                      .filter = flies ? airEnemyFilter : groundEnemyFilter,
                                      .isFixedRotation = true});
}

void spawnCollectables(World& world) {
  // Only the next drop time is looked at, so the times must ascend; one out of order would wait
  // for those before it. The size is tested first, because after the last drop there is no element
  // to read.
  if (world.powerupsDropped < world.powerupDropTimes.size() &&
      world.powerupDropTimes[world.powerupsDropped] < world.game.stageTime()) {
    ++world.powerupsDropped;
    dropPowerup(world.combat);
  }
  // Runs whether or not a powerup was dropped, so one call can release both.
  if (const auto* entry = takeDue(world, world.timelines.collectables, world.layout.collectables)) {
    releaseCollectable(world.combat, world.combat.collectables.row(entry->code), entry->at);
  }
}

}  // namespace tumbra
