/*
 * Builds a running stage and ties it to the frame loop. The constructor loads the file names for
 * the current stage and hero, fills the background and the template tables from them, and only
 * then reads the layout, because setLayout drops the entries whose code has no template.
 * addListeners hands the world to the scroller and the spawners, and its combat to the fight and
 * the aiming.
 */
#include "world/world.hpp"

#include <algorithm>

#include "animation/effects.hpp"
#include "combat/fight.hpp"
#include "combat/hero.hpp"
#include "combat/templates.hpp"
#include "game/rules.hpp"
#include "world/load_file_names.hpp"
#include "world/scroller.hpp"
#include "world/spawners.hpp"

namespace tumbra {
namespace {

void createForeground(World& world, const ForegroundRow& row) {
  Game& game = world.game;
  Scope& stage = game.stage;
  world.background.ground = createScrollingPair(game, row.ground, worldSpeed, screenHeight - 40);
  createGround(game, {0, groundTop});

  const bool isOasis = game.progress.current == StageId{1, 3};
  // Since y grows downwards, the lift raises a picture. On stage 1-3 the first stands at baseline
  // - 220 and the second at baseline - 200; on other stages both stand at baseline - 140.
  const auto close = [&](Name image, double oasisLift) {
    const Point at{screenWidth / 2, baseline - 140 - (isOasis ? oasisLift : 0)};
    return PassingImage{stage.add(game.layers.backGroup, stage.image(image), {.at = at}),
                        worldSpeed};
  };
  world.closeBG = {close(row.firstMovingObject, 80), close(row.closeBGMoving, 60)};
  createObstacleTemplates(world, row);
}

// The row's images fill the templates in order from the first, so a row may name at most the six
// that zeroGrounds has room for.
void createZeroGroundTemplates(World& world, const ZeroGroundRow& row) {
  std::ranges::transform(row, world.zeroGrounds.begin(),
                         std::bind_front(&Scope::image, &world.game.stage));
  holdSheet(world.game, bombExplosion);
}

void createNoPhyFGTemplates(World& world, const NoPhyFGRow& row) {
  std::ranges::transform(row, world.noPhyFGs.begin(),
                         std::bind_front(&Scope::image, &world.game.stage));
}

}  // namespace

void createObstacleTemplates(World& world, const ForegroundRow& row) {
  Game& game = world.game;
  Scope& stage = game.stage;
  const auto explosion =
      createSpriteSetOf(game, {row.thirdMovingObject_sprite, "explosion", 10, 100ms, Loop::once});
  const auto smoke =
      createSpriteSetOf(game, {row.secondMovingObject_sprite, "smoke", 10, 100ms, Loop::once});
  // A layout's code picks a row by its place here, counted from 1: code 2 is the obstacle with 7.5
  // health. Reordering the rows would change what existing layouts release.
  world.obstacles = {{{
      {stage.image(row.thirdMovingObject), explosion, spriteScale, 5},
      {stage.image(row.secondMovingObject), smoke, spriteScale, 7.5},
      {stage.image(row.forthMovingObject), smoke, 1, 1},
      {stage.image(row.secondMovingObject2), smoke, 1, 2},
  }}};
}

World::World(Game& playedIn) : game(playedIn), combat{playedIn} {
  const StageContent content = loadFileNameTables(game.progress.current, game.hero.isKurt);
  createActionButtons(combat);
  background = createBackground(game, content.backgroundFN);
  createForeground(*this, content.foregroundFN);
  createZeroGroundTemplates(*this, content.zeroGroundFN);
  createNoPhyFGTemplates(*this, content.noPhyFGFN);
  createBulletTemplates(combat, content.bulletFN);
  createDude(combat, content.dudeFN);
  createWeapon(combat, content.dudeFN);
  createRightArm(combat, content.dudeFN);
  createEnemyTemplates(combat, content.enemyFN);
  createPlatformTemplates(combat, content.platformFN);
  createCollectableTemplates(combat);
  createPowerUpTemplates(combat);

  setLayout(readStageLayout(game, content.timebeltFN), consoleReport(game, content.timebeltFN));
  Random& random = game.engine.random;
  // The four windows meet but do not overlap, so the times come out in ascending order.
  powerupDropTimes = {random(15s, 30s), random(30s, 60s), random(60s, 90s), random(90s, 95s)};
}

// Checks codes against the templates as they are now, so these must be filled first. The timelines
// keep their positions; a layout set in mid-stage goes on from the index each has reached.
void World::setLayout(Layout newLayout, const FaultReport& report) {
  // The test is asked once for each entry, so its report comes once for each one dropped.
  const auto keep = [&](Stream& stream, const auto& canMake) {
    std::erase_if(stream.entries, [&](const LayoutEntry& entry) {
      if (canMake(entry.code)) return false;
      report(stream.line, entry.number, "this stream has no object " + std::to_string(entry.code));
      return true;
    });
  };
  const auto rowOf = [](const auto& templates) {
    return [&templates](int code) { return templates.has(code); };
  };
  layout = std::move(newLayout);
  keep(layout.platforms, rowOf(combat.platforms));
  keep(layout.obstacles, rowOf(obstacles));
  keep(layout.collectables, rowOf(combat.collectables));
  // An enemy whose animation no stage has named yet cannot be made.
  keep(layout.enemies,
       [&](int code) { return combat.enemy.has(code) && combat.enemy.row(code).look; });
  keep(layout.noPhyFGs, rowOf(noPhyFGs));
  keep(layout.zeroGrounds, rowOf(zeroGrounds));
}

void World::addListeners(Scope& listeners) {
  listeners.onFrame(scrollWorld, *this);
  listeners.onFrame(updateCombat, combat);
  listeners.onTouch(onAimTouch, combat);
  for (const auto spawner : {spawnPlatforms, spawnObstacles, spawnNoPhyFGs, spawnZeroGrounds,
                             spawnEnemies, spawnCollectables}) {
    listeners.onFrame(spawner, *this);
  }
}

}  // namespace tumbra
