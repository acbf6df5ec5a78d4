/*
 * Takes a stage from its start to its teardown and on to whatever follows. main picks the kind of
 * stage; the prepare functions reset the shared state, create the Stage object and hand over to
 * enterPlay, which attaches the listeners. The ways out go through clearStage, which undoes all
 * this before the next stage or menu begins. Pausing uses just the middle part: it removes the
 * listeners and later adds them again to the same Stage.
 */
#include "shell/stage_flow.hpp"

#include <algorithm>

#include "animation/preload.hpp"
#include "combat/aiming.hpp"
#include "shell/hud.hpp"
#include "special/special_stage.hpp"
#include "special/timing.hpp"
#include "world/world.hpp"

namespace tumbra {
namespace {

/// It finishes its fade even if the stage ends sooner.
void showBanner(Game& game, StageId stage) {
  const std::string words =
      "mission " + std::to_string(stage.level) + ", stage " + std::to_string(stage.stage);
  // Added through game.app and not game.stage, which clearStage empties; removeObject takes it
  // down after the fade.
  const Handle<> banner =
      game.app.add(game.layers.actorGroup, game.engine.text(words, fontName_text, 20),
                   {.at = screenCentre, .color = yellow});
  game.app.transition(banner, {.time = 3500ms, .alpha = 0, .scale = 3, .onComplete = removeObject});
}

/// Nothing is decoded during play, where it would be felt as a stutter.
void preloadPictures(Game& game) {
  preloadEffectSheets(game);
  // The returned pictures are not needed here, the loading is: a level-up shows the first, and the
  // score box the second.
  for (const char* image : {"shine.png", "coinFace.png"}) game.stage.image(image);
  game.stage.preloadPictures();
}

/// The world falls, from the first stage on, by the game's gravity.
void startPhysics(Game& game) {
  game.engine.physics.setGravity(gravity);
}

/// What a stage starts from, whatever its kind.
void resetStage(Scene& scene) {
  Game& game = scene.game;
  game.hero.dudeHealth = game.hero.maxHealth;
  // Both times start at now, so that time spent in menus does not count as part of the stage or of
  // its first frame.
  game.clocks = {.timeStageStart = game.now(), .timeLastFrame = game.now()};
  game.aim.timeLastShot = {};
  dropAim(game.aim);
  // Replaces all the flags at once, which is why the prepare functions set coinCanBeUsed after
  // this call and not before.
  game.flags = {.isStageInPlay = true};
  // showScoreBox subtracts these two from the current values to get the stage's gains.
  scene.oldScore = game.hero.score;
  scene.oldCoinCount = game.progress.coinCount;
  startPhysics(game);
}

// Needs scene.stage to be set, as addStageListeners goes through it. The direct updateHUD spares
// the player the old numbers until the first frame.
void enterPlay(Scene& scene) {
  Game& game = scene.game;
  preloadPictures(game);
  addStageListeners(scene);
  game.app.onFrame(updateHUD, game);
  updateHUD(game);
}

void prepareOrdinaryStage(Scene& scene) {
  Game& game = scene.game;
  resetStage(scene);
  game.hud.pauseBtn->isVisible = game.flags.coinCanBeUsed = true;
  scene.stage = std::make_unique<World>(game);
  enterPlay(scene);
}

/// The disarm stage cannot be paused, and the kill-all coin does nothing against the aliens or the
/// bomb.
void prepareSpecialStage(Scene& scene, StageId stage) {
  Game& game = scene.game;
  resetStage(scene);
  // For the alien bomb stage the pause button shows but the coin is off; for the disarm stage both
  // are off; for other special stages both are on.
  game.hud.pauseBtn->isVisible = stage != disarmBossStage;
  game.flags.coinCanBeUsed = stage != alienBombBossStage && stage != disarmBossStage;
  scene.stage = createSpecialStage(game);
  enterPlay(scene);
}

}  // namespace

void main(Scene& scene) {
  Game& game = scene.game;
  const StageId stage = game.progress.current;
  vanishStartupMenu(scene.menus);
  vanishMissionMenu(scene.menus);
  game.engine.print("Level: " + std::to_string(stage.level));
  game.engine.print("Stage: " + std::to_string(stage.stage));
  game.sounds.playStageLoops();
  // The credits have a place among the stages, but no Stage object is created for them.
  if (stage == creditsStage) {
    vanishInGameMenu(game.hud);
    presentCredits(scene.menus, Credits::epilogue);
  } else {
    // Comes before the prepare functions, so that their choice about the pause button is the one
    // that stands.
    presentInGameMenu(game.hud);
    showBanner(game, stage);
    if (isOrdinary(stage)) {
      prepareOrdinaryStage(scene);
    } else {
      prepareSpecialStage(scene, stage);
    }
  }
}

void addStageListeners(Scene& scene) {
  scene.stage->addListeners(scene.stageListeners);
  dropAim(scene.game.aim);
}

void removeStageListeners(Scene& scene) {
  scene.stageListeners.clear();
}

void clearStage(Scene& scene) {
  Game& game = scene.game;
  // The listeners go before the Stage object does, so that none is left to act on a destroyed
  // stage.
  removeStageListeners(scene);
  scene.box.clear();
  scene.screenCap.clear();
  game.stage.clear();
  scene.stage.reset();
  // An end held back by the pause box would otherwise be taken up by endStageIfDue in the next
  // stage.
  scene.heldEnd.reset();
  game.flags = {};

  // These outlive the stage, and only its timers would have hidden them.
  const Preloaded& sprites = game.preloaded;
  for (const Mounts& mounts : {sprites.ridingSprites.kurt, sprites.ridingSprites.jane}) {
    mounts.camel->isVisible = mounts.rhino->isVisible = mounts.bike->isVisible = false;
  }
  sprites.magnetSprite->isVisible = sprites.nullifierSprite->isVisible = false;
  alignCountDown(game, usualCountDownShare);
  game.special.stageTimerDisplay->isVisible = false;
}

void goToNextStage(Scene& scene) {
  clearStage(scene);
  Progress& progress = scene.game.progress;
  // A win has already raised highest, so this moves one stage on; the cap keeps play from passing
  // what is unlocked.
  progress.current = std::min(following(progress.current), progress.highest);
  if (progress.current == creditsStage) {
    scene.game.isGameCompleted = true;
    presentCredits(scene.menus, Credits::happyEnd);
  } else {
    enterStage(scene.menus);
  }
}

void retryStage(Scene& scene) {
  // progress.current is left alone, so main starts the same stage again.
  clearStage(scene);
  main(scene);
}

void leaveForMenu(Scene& scene) {
  clearStage(scene);
  createStartupMenu(scene.menus);
}

}  // namespace tumbra
