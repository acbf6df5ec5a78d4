/*
 * Shows how a stage ended, saves the result and offers the ways on. displayStageSummary stops play
 * and fills scene.box with the picture, the score box and the buttons; a press then comes to
 * buttonHandlerNext, which clears the box and calls the matching function of the stage flow.
 */
#include "shell/summary.hpp"

#include <utility>

#include "game/stats.hpp"
#include "shell/score_box.hpp"
#include "shell/stage_flow.hpp"

namespace tumbra {
namespace {

void buttonHandlerNext(Scene& scene, const std::string& id) {
  removeStageSummary(scene);
  if (id == "Next") {
    goToNextStage(scene);
  } else if (id == "retry") {
    retryStage(scene);
  } else if (id == "mainMenu") {
    leaveForMenu(scene);
  }
}

/// Returns the height at which the summary's buttons stand.
double createNextButton(Scene& scene, Rect box, bool isWon) {
  // Made even after a loss, and then hidden, because its height also sets the line for the other
  // two buttons. With a height of 60 and the box ending at 240, that line is at 220.
  const auto btnNext = addBoxButton(scene, "buttonContinue.png", "Next", buttonHandlerNext);
  const double unscaledHeight = btnNext->bounds().height;
  const double y = box.y + box.height - unscaledHeight / 3;
  btnNext->moveTo({box.x + box.width - unscaledHeight / 2, y});
  btnNext->isVisible = isWon;
  return y;
}

void createRetryAndMenuButtons(Scene& scene, double y) {
  addBoxButton(scene, "buttonRetry.png", "retry", buttonHandlerNext)->moveTo({screenCentre.x, y});
  const auto btnMainInGame = addBoxButton(scene, "buttonMenu.png", "mainMenu", buttonHandlerNext);
  btnMainInGame->setScale(spriteScale * 0.8);
  btnMainInGame->moveTo({screenCentre.x - 100, y});
}

}  // namespace

void displayStageSummary(Scene& scene) {
  Game& game = scene.game;
  Progress& progress = game.progress;
  // Reading the flag also clears it. If the finish and a death fall in one frame, this function
  // runs twice: first as a win, which unlocks the next stage, then as a loss, whose summary
  // replaces the first.
  const bool isWon = !std::exchange(game.flags.isDudeDead, false);
  removeStageListeners(scene);
  // Replaying an earlier stage unlocks nothing. This must come before writeStats, or the unlocked
  // stage would miss that save.
  if (isWon && progress.current == progress.highest) progress.highest = following(progress.current);
  writeStats(game);
  // With isStageInPlay off, updateProgress no longer looks for an end of the stage.
  game.flags.isStageInPlay = game.flags.coinCanBeUsed = false;
  game.preloaded.lowHealthSprite->isVisible = game.hud.pauseBtn->isVisible = false;

  Scope& box = scene.box;
  Object& screen = game.engine.screen();
  removeStageSummary(scene);
  box.add(screen, box.image(summaryImages(progress.current)), {.at = screenCentre})
      ->stretchTo(screenSize);
  const Rect area = showScoreBox(scene, {screenHeight / 2, 20, "STAGE SCORE", "XP"});

  // A ghost of the summary drifts off it.
  const Point away = screenCentre - Point{5, 5};
  // The screen is captured before the buttons are made, so the ghost does not carry them.
  box.transition(
      box.add(screen, game.engine.captureScreen(), {.at = screenCentre}),
      {.time = 1000ms, .x = away.x, .y = away.y, .alpha = 0, .onComplete = removeObject});
  createRetryAndMenuButtons(scene, createNextButton(scene, area, isWon));
}

void removeStageSummary(Scene& scene) {
  scene.box.clear();
}

}  // namespace tumbra
