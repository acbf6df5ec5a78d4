#include "shell/pause.hpp"

#include "shell/score_box.hpp"
#include "shell/stage_flow.hpp"

namespace tumbra {
namespace {

/// The stage's listeners have had their first tick since the pause, and put back what drifted.
void liftScreenCap(Scene& scene) {
  scene.screenCap.clear();
  scene.game.engine.cut();
}

void resume(Scene& scene) {
  Game& game = scene.game;
  const Millis paused = game.now() - scene.pauseTime;
  game.clocks.timeLastFrame += paused;
  game.clocks.timeStageStart += paused;
  game.sounds.resumeLoops();
  game.hud.pauseBtn->isVisible = game.hud.btnJump->isVisible = true;
  game.flags.isGamePaused = false;
  scene.box.clear();
  addStageListeners(scene);
  // Physics went on behind the frozen picture, which therefore stays until the stage's listeners
  // have put back what they hold in place.
  scene.screenCap.onFrame(liftScreenCap, scene);
}

void pauseBtnHandler(Scene& scene, const std::string& id);

void displayPauseBox(Scene& scene) {
  Engine& engine = scene.game.engine;
  scene.screenCap.clear();  // That of a pause resumed within the same tick.
  scene.screenCap.add(engine.screen(), engine.captureScreen(), {.at = screenCentre});
  const Rect box = showScoreBox(scene, {screenHeight * 3 / 5, 10, "--PAUSE--", "xp"});

  const auto btnResume = addBoxButton(scene, "buttonContinue.png", "resume", pauseBtnHandler);
  btnResume->moveTo(
      {box.x + box.width - btnResume->height(), box.y + box.height - btnResume->height()});
  const auto btnMainMenu = addBoxButton(scene, "buttonMenu.png", "mainMenu", pauseBtnHandler);
  btnMainMenu->moveTo({box.x + btnMainMenu->height() * 2 / 3, btnResume->y});
}

void pauseStage(Scene& scene) {
  Game& game = scene.game;
  scene.pauseTime = game.now();
  game.sounds.pauseLoops();
  game.hud.pauseBtn->isVisible = game.hud.btnJump->isVisible = false;
  game.flags.isGamePaused = true;
  displayPauseBox(scene);
  removeStageListeners(scene);
}

/// The pause button and the box's two buttons.
void pauseBtnHandler(Scene& scene, const std::string& id) {
  if (id == "mainMenu") {
    leaveForMenu(scene);
  } else if (scene.game.flags.isGamePaused) {
    resume(scene);
  } else {
    pauseStage(scene);
  }
}

}  // namespace

void createPauseButton(Scene& scene) {
  Game& game = scene.game;
  game.hud.pauseBtn = game.app.addButton(
      game.layers.actorGroup,
      {.image = "buttonPause.png",
       .id = "pause",
       .handler = stageButtonHandler(scene, pauseBtnHandler)},
      {.at = {screenWidth / 4, screenHeight - 30}, .scale = spriteScale, .isVisible = false});
}

}  // namespace tumbra
