/*
 * Creates the display shown during a stage, hidden at first, and keeps its handles in game.hud,
 * through which updateHUD writes the current coins, health, level and score. Health and XP each
 * have a backing bar of full width and, at the same corner, a coloured bar whose width fillBar
 * sets. The coin button takes its price straight from the progress, and the number shown follows
 * at the next updateHUD.
 */
#include "shell/hud.hpp"

#include <algorithm>

#include "animation/effects.hpp"
#include "game/rules.hpp"
#include "game/text.hpp"

namespace tumbra {
namespace {

constexpr int killAllPrice = 100;

constexpr Size barSize{100, 15};
// The bar stops 5 short of the right edge, so its left side lies at screenWidth - 105.
constexpr Point healthCorner{screenWidth - 5 - barSize.width, 10};
constexpr Point xpCorner{healthCorner.x, screenHeight - 30};
constexpr Point coinButtonRight{98, 20};

void coinBtnHandler(Game& game, const ButtonEvent& event) {
  // Exactly 100 coins are enough and leave 0; with 99 nothing happens. coinCanBeUsed is decided
  // anew at each stage's start and cleared when the summary shows.
  if (event.phase != ButtonPhase::press || !isNoMenuActive(game) || !game.flags.coinCanBeUsed ||
      game.flags.isGamePaused || game.progress.coinCount < killAllPrice) {
    return;
  }
  game.sounds.play(game.sounds.userDeathCall);
  game.progress.coinCount -= killAllPrice;
  replay(game.preloaded.bigFlameSprite);
  killAllEnemies(game);
}

// A share of 0.25 makes the bar 25 wide. The clamp is needed: health can be below zero, and a
// score worth several levels lies above xpHigh for a few frames, as the level rises by one a
// frame.
void fillBar(Object& bar, double share) {
  bar.setShapeSize({barSize.width * std::clamp(share, 0.0, 1.0), barSize.height});
}

}  // namespace

void createHud(Game& game) {
  Object& layer = game.layers.frontGroup;
  const auto add = [&](const Look& look, Placement placement) {
    // Overrides the caller's placement, so that nothing made through this helper shows before a
    // stage does.
    placement.isVisible = false;
    return game.app.add(layer, look, placement);
  };
  const auto bar = [&](Point corner, Color color) {
    return add(Shape{barSize, 4}, {.at = corner, .anchor = anchor::topLeft, .color = color});
  };
  const auto text = [&](const char* string, double size, const Placement& placement) {
    return add(game.engine.text(string, fontName, size), placement);
  };
  const auto numberIn = [&](Point corner, const char* string) {
    const Point at = corner + Point{barSize.width / 2, 0};
    return text(string, defaultFontSize - 10, {.at = at, .anchor = anchor::top, .color = black});
  };
  const auto levelText = [&](const char* string, double x) {
    return text(string, defaultFontSize - 7,
                {.at = {x, xpCorner.y}, .anchor = anchor::topLeft, .color = {125, 255, 125}});
  };

  Hud& hud = game.hud;
  hud.redcross = add(game.app.image("redcross.png"),
                     {.at = {healthCorner.x - 2, 18}, .scale = 0.2, .anchor = anchor::right});
  hud.damageBar = bar(healthCorner, barFrameColor);
  hud.healthBar = bar(healthCorner, {255, 125, 125, 150});
  hud.dudeHealthText = numberIn(healthCorner, "100");
  hud.xpMaxBar = bar(xpCorner, barFrameColor);
  hud.xpBar = bar(xpCorner, {125, 255, 125, 150});
  fillBar(hud.xpBar, 0);
  hud.xpDisplayText = levelText("lv.", 340);
  hud.scoreDisplay = numberIn(xpCorner, "0");
  // Placed by the measured width of the "lv." text, which must therefore be made first.
  hud.dudeLevelText = levelText("1", hud.xpDisplayText->x + hud.xpDisplayText->width() / 2 + 12);

  hud.coinDisplay =
      text("0", defaultFontSize + 5,
           {.at = {coinButtonRight.x + 2, 0}, .anchor = anchor::topLeft, .color = yellow});
  hud.coinFace = game.app.addButton(
      layer,
      {"coin3d.png", "coinFace.png", "killAll", std::bind_front(coinBtnHandler, std::ref(game))},
      {.at = coinButtonRight, .scale = 0.3, .anchor = anchor::right, .isVisible = false});
  hud.isDoubleCoinActiveImage =
      add(game.app.image("coindoubler.png"),
          {.at = coinButtonRight + Point{15, 20}, .scale = spriteScale * 0.6});
}

void updateHUD(Game& game) {
  const Hud& hud = game.hud;
  const HeroState& hero = game.hero;
  hud.coinDisplay->setText(std::to_string(game.progress.coinCount));
  hud.dudeHealthText->setText(wholeNumber(hero.dudeHealth));
  hud.dudeLevelText->setText(std::to_string(game.progress.dudeLevel));
  hud.scoreDisplay->setText(wholeNumber(hero.score));
  // At level 1 the range runs from 0 to about 201, so a score of 50 fills a quarter of the bar.
  // updateHeroLevel sets both ends, which must differ for this division.
  fillBar(hud.xpBar, (hero.score - hero.xpLow) / (hero.xpHigh - hero.xpLow));
  fillBar(hud.healthBar, hero.dudeHealth / hero.maxHealth);
}

}  // namespace tumbra
