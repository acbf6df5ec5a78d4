/*
 * Lays out the shop and keeps its prices and level bars in step with the progress. The constructor
 * makes the rows with an empty price and the first bar; showLevels fills them in before each
 * showing and again after a buy button is pressed. That button carries its upgrade's id, which the
 * handler turns into the row number that powerupManager expects.
 */
#include "menus/powerup_menu.hpp"

#include <algorithm>

#include "menus/menus.hpp"

namespace tumbra {
namespace {

// One picture for each level from 0, so level 0 shows puBar1.png and level 4 puBar5.png.
constexpr std::array<const char*, topUpgradeLevel + 1> barFN{
    "puBar1.png", "puBar2.png", "puBar3.png", "puBar4.png", "puBar5.png"};

constexpr double rowPitch = 60;
constexpr Color descriptionColor{0, 135, 0};
constexpr Size buyButtonSize{0.65 * screenWidth, 0.15 * screenHeight};

// The row keeps a reference to `upgrade`, so pass an element of `puMenu` and not a temporary.
PowerupMenu::Row addRow(Screen& screen, const Engine& engine, const Upgrade& upgrade, double y) {
  screen.addImage(upgrade.icon, {.at = {50, y}, .scale = 1.5 * spriteScale});
  screen.add(engine.text(upgrade.description, fontName_text, 16),
             {.at = {100, y - 25}, .anchor = anchor::topLeft, .color = descriptionColor});
  screen.addImage("coinFace.png", {.at = {360, y}, .scale = 0.4 * spriteScale});
  const Handle<> priceText =
      screen.add(engine.text("", fontName_text, 20),
                 {.at = {380, y - 13}, .anchor = anchor::topLeft, .color = yellow});
  const Handle<> bar = screen.addImage(barFN.front(), {.at = {200, y + 8}});
  // The axes are scaled apart to draw the bar out into a long, flat strip.
  bar->xScale = 0.8 * spriteScale;
  bar->yScale = 0.2 * spriteScale;
  screen.addButton("storeButton.png", std::string(upgrade.id), {.at = {screenCentre.x + 20, y}})
      ->stretchTo(buyButtonSize);
  return {upgrade, priceText, bar};
}

void showLevels(Menus& menus) {
  const Progress& progress = menus.game.progress;
  for (const auto& [upgrade, priceText, bar] : menus.shop.rows) {
    const std::optional<int> price = nextPrice(upgrade, progress);
    priceText->setText(price ? std::to_string(*price) : "full");
    // The cut to the top level keeps the index inside the array if the stored level is higher.
    bar->look = menus.game.app.image(barFN.at(std::min(progress.*upgrade.level, topUpgradeLevel)));
  }
}

void powerupButtonHandler(Menus& menus, const std::string& id) {
  if (id == "mainMenu") {
    vanishPowerupMenu(menus);
    return presentStarupMenu(menus);
  }
  const auto* row = std::ranges::find(puMenu, id, &Upgrade::id);
  if (row == puMenu.end()) return;
  // Rows count from 1 there: "armor" is at offset 3 and is passed as 4.
  powerupManager(menus.game, static_cast<int>(row - puMenu.begin()) + 1);
  showLevels(menus);
}

}  // namespace

PowerupMenu::PowerupMenu(Menus& menus)
    : screen(menus.game, &MenuFlags::isPowerupMenuActive,
             std::bind_front(powerupButtonHandler, std::ref(menus))) {
  screen.addBackdrop("powerupBackground.png");
  double y = 0;
  for (const Upgrade& upgrade : puMenu) {
    // Raised before use, so the four rows lie at 60, 120, 180 and 240.
    y += rowPitch;
    rows.push_back(addRow(screen, menus.game.engine, upgrade, y));
  }
  screen.addCornerButton("mainMenu");
}

void presentPowerupMenu(Menus& menus) {
  menus.game.engine.print("enabling powerup menu");
  showLevels(menus);
  menus.shop.screen.present();
}

void vanishPowerupMenu(Menus& menus) {
  menus.shop.screen.vanish();
}

}  // namespace tumbra
