/*
 * Builds the first screen once, with its sliding backdrop, button bar and coin count, and routes
 * the presses on it. A pressed button's id reaches startUpButtonHandler, which looks it up in
 * barButtons, hides the screen if that row asks for it and runs the row's action. The constructor
 * lays the bar out from the same table, so a new button takes one row and one function.
 */
#include "menus/startup_menu.hpp"

#include "game/rules.hpp"
#include "game/stats.hpp"
#include "menus/menus.hpp"
#include "menus/my_pu.hpp"

namespace tumbra {
namespace {

// The backdrop holds both heroes side by side, and slides to the chosen one.
constexpr double backdropWidth = 2.7 * screenWidth;
constexpr double backdropY = screenHeight / 2 - screenHeight / 9;
constexpr double kurtX = screenWidth - 70;
constexpr double janeX = -90;

constexpr double buttonScale = 0.8 * spriteScale;
constexpr Point soundButtonPlace{-100, -100};  ///< Off the screen: the game offers no sound switch.

// The slots cut the width into sevenths, so slot 3 lies at 3/7 of it; barButtons leaves slot 5
// empty.
constexpr Point barSlot(int number) {
  return {screenWidth * number / 7, screenHeight - 20};
}

// Sets notImageSound to the opposite of the flag. The loops are stopped elsewhere: updateProgress
// pauses them every frame while the flag is off.
void toggleSound(Menus& menus) {
  bool& isSoundOn = menus.game.sounds.isSoundOn;
  isSoundOn = !isSoundOn;
  menus.startup.notImageSound->isVisible = !isSoundOn;
}

// Both roads into play first end whatever a stage that was left may still have on the screen.
void continueGame(Menus& menus) {
  killAllEnemies(menus.game);
  // Play may last have been at an earlier stage, so this moves it to the furthest one reached.
  menus.game.progress.current = menus.game.progress.highest;
  displayComicSrips(menus, 1);
}

void openMissions(Menus& menus) {
  killAllEnemies(menus.game);
  presentMissionMenu(menus);
}

void changeHero(Menus& menus) {
  bool& isKurt = menus.game.hero.isKurt;
  isKurt = !isKurt;
  menus.game.app.transition(menus.startup.menuBG, {.time = 200ms, .x = isKurt ? kurtX : janeX});
}

void openCredits(Menus& menus) {
  presentCredits(menus, Credits::happyEnd);
}

struct BarButton {
  const char* id;
  const char* image;
  Point at;
  void (*action)(Menus&);
  bool leavesScreen = true;
};

constexpr std::array barButtons{
    BarButton{"sound", "buttonSound.png", soundButtonPlace, toggleSound, false},
    BarButton{"continue", "buttonContinue3D.png", barSlot(1), continueGame},
    BarButton{"missions", "buttonMenu3D.png", barSlot(2), openMissions},
    BarButton{"character", "buttonCharacter.png", barSlot(3), changeHero, false},
    BarButton{"credits", "question-mark.png", barSlot(4), openCredits},
    BarButton{"powerup", "powerup.png", barSlot(6), presentPowerupMenu},
};

void startUpButtonHandler(Menus& menus, const std::string& id) {
  for (const BarButton& button : barButtons) {
    if (button.id != id) continue;
    if (button.leavesScreen) vanishStartupMenu(menus);
    button.action(menus);
  }
}

}  // namespace

// Needs menus.game to be set already. In the struct, screen must stay declared ahead of menuBG,
// which is made through it. std::ref makes the handler refer to menus instead of copying it.
StartupMenu::StartupMenu(Menus& menus)
    : screen(menus.game, &MenuFlags::isStartupMenuActive,
             std::bind_front(startUpButtonHandler, std::ref(menus))),
      menuBG(screen.addImage("characterswipe2.png", {.at = {kurtX, backdropY}})) {
  scaleToWidth(menuBG, backdropWidth);
  scaleToWidth(screen.addImage("menuBarIm.png", {.at = {screenCentre.x, screenHeight - 31}}),
               screenWidth);
  for (const BarButton& button : barButtons) {
    screen.addButton(button.image, button.id, {.at = button.at, .scale = buttonScale});
  }
  notImageSound =
      screen.addImage("notImage.png", {.at = soundButtonPlace, .scale = 0.2, .isVisible = false});

  const Engine& engine = menus.game.engine;
  screen.add(engine.text("COINs", fontName_text, textFontSize + 5),
             {.at = {160, 20}, .color = yellow});
  bestScoreDisplay = screen.add(engine.text("0", fontName, defaultFontSize + 10),
                                {.at = {200, 60}, .color = yellow});
}

void showSplash(Menus& menus) {
  Scope& splash = menus.splash;
  const Handle<> splashImage =
      splash.add(menus.game.engine.screen(), splash.image("splash.png"), {.at = screenCentre});
  scaleToWidth(splashImage, screenWidth);
  // The capture refers to menus.splash itself and not to a local, so it still holds when the fade
  // ends after 3000 ms: 1500 of delay and 1500 of fading.
  const auto release = [&splash](Object&) { splash.clear(); };
  splash.transition(splashImage,
                    {.time = 1500ms, .delay = 1500ms, .alpha = 0, .onComplete = release});
}

void createStartupMenu(Menus& menus) {
  // The stats come first, because both the tuning and the coin count are taken from them.
  reloadStats(menus.game);
  menus.game.tuning = tuningOf(menus.game.progress);
  presentStarupMenu(menus);
}

void presentStarupMenu(Menus& menus) {
  vanishInGameMenu(menus.game.hud);
  // The text is renewed before the screen is presented, so that it does not come up with an old
  // count.
  menus.startup.bestScoreDisplay->setText(std::to_string(menus.game.progress.coinCount));
  menus.startup.screen.present();
}

void vanishStartupMenu(Menus& menus) {
  menus.startup.screen.vanish();
}

}  // namespace tumbra
