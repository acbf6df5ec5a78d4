/*
 * Runs a stage in which the hero hovers over scrolling ground while a barrage and level-flying
 * rocks come at him; lasting until the countdown ends is enough to win. Two frame steps share the
 * work: one shoots, keeps the barrage attacking and hurls rocks, the other counts down, holds the
 * hero at the fly target and scrolls the ground. The barrage takes the hero in its constructor, so
 * he must stay declared before it.
 */
#include "special/jetpack.hpp"

#include "animation/sprite_set.hpp"
#include "combat/aiming.hpp"
#include "game/rules.hpp"
#include "special/timing.hpp"

namespace tumbra {
namespace {

constexpr int numOfRowRock = 4;
constexpr double rockRowHeight = (screenHeight - 20) / numOfRowRock;

/// A rock flies level along one of the rows. Shots pass through it: it can only be dodged.
void hurlRock(JetpackBoss& boss) {
  Game& game = boss.game;
  Random& random = game.engine.random;
  const auto rock =
      game.stage.add<Target>(game.layers.actorGroup, random.pick(boss.rocks), {.scale = globScale});
  // Row 0 puts the rock its own height below the top edge; row 3, the last, lies three row heights
  // further down.
  const double y = rockRowHeight * random(0, numOfRowRock - 1) + rock->bounds().height;
  rock->moveTo({fromTheRight.fromX, y});
  rock->type = Type::rock;
  rock->health = 10;
  game.engine.physics.addBody(rock, {.shapes = {box(14, 14)},
                                     .friction = 0.2,
                                     .bounce = 0,
                                     .filter = platformFilter,
                                     .isFixedRotation = true});
  // The end lies half a width past the left edge, so the rock is out of sight before it is
  // removed.
  game.stage.transition(
      rock, {.time = 2000ms, .x = -rock->width() / 2, .y = y, .onComplete = removeObject});
}

void updateJetpackBossAttack(JetpackBoss& boss) {
  Game& game = boss.game;
  if (takeAimedTurn(game)) boss.barrage.shootFrom(boss.hero.pointGun());
  boss.barrage.attack();
  if (takeShrinkingTurn(game, game.special.bossTimeLastRock, 4)) hurlRock(boss);
}

void updateJetpackBoss(JetpackBoss& boss) {
  Game& game = boss.game;
  if (countDown(game)) winStage(game);
  boss.hero.hoverAt(game.special.flyTarget);
  // Dividing by 1.0ms leaves a plain number: a step of 16 ms becomes 16.0.
  boss.ground.scroll(takeFrameStep(game) / 1.0ms);
  boss.barrage.flyers.update();
}

}  // namespace

JetpackBoss::JetpackBoss(Game& playedIn)
    : game(playedIn),
      ground(createScrollingPair(game, "level2stage6bg_2.png", worldSpeed, screenHeight,
                                 anchor::bottom)),
      hero(game),
      barrage(hero, createSpriteSet(game, {"fireBall", "fireballshoot", 6, 100ms}),
              game.layers.actorGroup),
      rocks(loadImages(game, {"rock1.png", "rock2.png", "rock3.png", "rock4.png", "rock5.png"})) {
  showCountDown(game);
}

void JetpackBoss::addListeners(Scope& listeners) {
  listeners.onTouch<Fighter>(onBossAimTouch, hero);
  listeners.onTouch<Fighter>(onBossFlyTouch, hero);
  listeners.steerIn(bossFlyStrip(hero));
  listeners.onFrame(updateJetpackBossAttack, *this);
  listeners.onFrame(updateJetpackBoss, *this);
}

std::unique_ptr<Stage> createJetpackBoss(Game& game) {
  return std::make_unique<JetpackBoss>(game);
}

}  // namespace tumbra
