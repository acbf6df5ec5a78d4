#include "shell/progress.hpp"

#include <algorithm>
#include <utility>

#include "game/rules.hpp"
#include "game/stats.hpp"
#include "shell/summary.hpp"

namespace tumbra {
namespace {

/// From this long after launch, every change to the stats is saved at once.
constexpr Millis autosaveInterval = 15000ms;

/// A star that swells and then flies to the HUD's level. It outlives the stage.
void playLevelUpShine(Game& game) {
  const auto flyToHud = [&game](Object& shine) {
    const Object& level = game.hud.dudeLevelText;
    const Point to = level.position() + level.bounds().centre();
    game.app.transition(shine, {.time = 1000ms,
                                .x = to.x,
                                .y = to.y,
                                .alpha = 0,
                                .scale = 0.2,
                                .onComplete = removeObject});
  };
  game.app.transition(
      game.app.add(game.engine.screen(), game.app.image("shine.png"),
                   {.at = screenCentre, .scale = spriteScale / 2}),
      {.time = 1000ms, .rotation = 360, .alpha = 0.5, .scale = 1, .onComplete = flyToHud});
}

/// One level a frame. The refill is to the old level's maximum; the new one holds from next frame.
void updateHeroLevel(Game& game) {
  HeroState& hero = game.hero;
  int& level = game.progress.dudeLevel;
  hero.shotPowerFactor = 1 + 0.15 * (level - 1);
  hero.maxHealth = maxHealthOfLevel(level);
  hero.dudeHealth = std::min(hero.dudeHealth, hero.maxHealth);
  if (hero.score >= xpOfLevel(level + 1)) {
    game.sounds.play(game.sounds.levelUp);
    ++level;
    playLevelUpShine(game);
    hero.dudeHealth = hero.maxHealth;
  }
  hero.xpLow = xpOfLevel(level);
  hero.xpHigh = xpOfLevel(level + 1);
}

/// The first end behind the pause box is the one that counts, whatever happens until resume.
void holdEndBack(Scene& scene) {
  const Game& game = scene.game;
  if (!scene.heldEnd && (game.flags.isStageFinished || game.hero.dudeHealth < 0)) {
    scene.heldEnd = {game.flags.isStageFinished, game.hero.dudeHealth};
  }
}

/// When the finish and a death come in one frame, the stage is unlocked but shown as lost.
void endStageIfDue(Scene& scene) {
  Game& game = scene.game;
  StageFlags& flags = game.flags;
  if (const auto held = std::exchange(scene.heldEnd, std::nullopt)) {
    flags.isStageFinished = held->isStageFinished;
    game.hero.dudeHealth = held->dudeHealth;
  }
  if (std::exchange(flags.isStageFinished, false)) {
    game.sounds.play(flags.isDudeDead ? game.sounds.cry : game.sounds.cheering);
    if (!flags.isDudeDead) {
      game.hero.enemyHealthFactor = enemyHealthFactorAfter(game.progress.current);
    }
    displayStageSummary(scene);
  }
  if (game.hero.dudeHealth < 0) {
    game.sounds.play(game.sounds.cry);
    game.hero.dudeHealth = game.hero.maxHealth;
    flags.isDudeDead = true;
    displayStageSummary(scene);
  }
}

/// On below a fifth of the health and off above a quarter, so that it does not flicker.
void updateLowHealthOverlay(Scene& scene) {
  const Game& game = scene.game;
  const double limit = (scene.isLowHealthShown ? 0.25 : 0.2) * game.hero.maxHealth;
  const bool isLow =
      scene.isLowHealthShown ? game.hero.dudeHealth <= limit : game.hero.dudeHealth < limit;
  scene.isLowHealthShown = isLow && game.flags.isStageInPlay;
  Object& overlay = game.preloaded.lowHealthSprite;
  overlay.isVisible = scene.isLowHealthShown;
  scene.isLowHealthShown ? overlay.play() : overlay.pause();
}

}  // namespace

double xpOfLevel(int dudeLevel) {
  return dudeLevel == 1 ? 0 : 10 * std::exp(dudeLevel + 1);
}

double maxHealthOfLevel(int dudeLevel) {
  return dudeLevel <= 5 ? 100 + 50 * (dudeLevel - 1) : 350 + 65 * (dudeLevel - 5);
}

double enemyHealthFactorAfter(StageId won) {
  return 1 + 0.25 * (5 * (won.level - 1) + won.stage);
}

void updateProgress(Scene& scene) {
  Game& game = scene.game;
  Progress& progress = game.progress;
  if (!game.sounds.isSoundOn) game.sounds.pauseLoops();
  updateHeroLevel(game);
  progress.bestScore = std::max(progress.bestScore, game.hero.score);
  progress.highest = std::max(progress.highest, progress.current);

  // Under the summary, a shot that is still in flight must not change the outcome.
  if (game.flags.isStageInPlay) (game.flags.isGamePaused ? holdEndBack : endStageIfDue)(scene);
  updateLowHealthOverlay(scene);

  if (game.now() > autosaveInterval && statsRecord(progress) != game.lastSavedStats) {
    writeStats(game);
  }
  game.hud.isDoubleCoinActiveImage->isVisible = isDoubleCoinActive;
}

}  // namespace tumbra
