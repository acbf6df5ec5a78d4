#include "shell/summary.hpp"

#include <utility>

#include "game/stats.hpp"
#include "shell/score_box.hpp"
#include "shell/stage_flow.hpp"

namespace tumbra {
namespace {

void createButtons(Scene& scene, Rect box, bool isWon) {
  const auto btnNext = addBoxButton(scene, "buttonContinue.png", "Next", goToNextStage);
  const double unscaledHeight = btnNext->bounds().height;
  const double y = box.y + box.height - unscaledHeight / 3;
  btnNext->moveTo({box.x + box.width - unscaledHeight / 2, y});
  btnNext->isVisible = isWon;

  addBoxButton(scene, "buttonRetry.png", "retry", retryStage)->moveTo({screenCentre.x, y});
  const auto btnMainInGame = addBoxButton(scene, "buttonMenu.png", "mainMenu", leaveForMenu);
  btnMainInGame->setScale(spriteScale * 0.8);
  btnMainInGame->moveTo({screenCentre.x - 100, y});
}

}  // namespace

void displayStageSummary(Scene& scene) {
  Game& game = scene.game;
  Progress& progress = game.progress;
  const bool isWon = !std::exchange(game.flags.isDudeDead, false);
  removeStageListeners(scene);
  if (isWon && progress.current == progress.highest) progress.highest = following(progress.current);
  writeStats(game);
  game.flags.isStageInPlay = game.flags.coinCanBeUsed = false;
  game.preloaded.lowHealthSprite->isVisible = game.hud.pauseBtn->isVisible = false;

  Scope& box = scene.box;
  Object& screen = game.engine.screen();
  box.clear();
  box.add(screen, box.image(summaryImages(progress.current)), {.at = screenCentre})
      ->stretchTo(screenSize);
  const Rect area = showScoreBox(scene, {screenHeight / 2, 20, "STAGE SCORE", "XP"});

  // A ghost of the summary drifts off it.
  const Point away = screenCentre - Point{5, 5};
  box.transition(
      box.add(screen, game.engine.captureScreen(), {.at = screenCentre}),
      {.time = 1000ms, .x = away.x, .y = away.y, .alpha = 0, .onComplete = removeObject});
  createButtons(scene, area, isWon);
}

}  // namespace tumbra
