/*
 * Builds the grid of stages once and, at each showing, uncovers the buttons of those reached. A
 * tile is drawn twice, dark below and as a button above, so hiding the button leaves the dark one
 * in view. A press arrives as an id, which is looked up in cells; the stage found becomes
 * progress.current, and enterStage takes over.
 */
#include "menus/mission_menu.hpp"

#include <algorithm>

#include "menus/menus.hpp"

namespace tumbra {
namespace {

constexpr Color backdropTint{150, 150, 150};
constexpr Color closedTileTint{75, 75, 75};
constexpr Color closedNumberColor{125, 125, 125};
constexpr double numberSize = 37;

void missionButtonHandler(Menus& menus, const std::string& id) {
  const std::vector<MissionMenu::Cell>& cells = menus.missions.cells;
  const auto cell = std::ranges::find(cells, id, &MissionMenu::Cell::id);
  if (id == "mainMenu") {
    vanishMissionMenu(menus);
    createStartupMenu(menus);
  } else if (cell != cells.end()) {
    // Must come before enterStage: the strips' button answers only while no menu flag is set.
    vanishMissionMenu(menus);
    menus.game.progress.current = cell->stage;
    enterStage(menus);
  }
}

MissionMenu::Cell addCell(Screen& screen, const Engine& engine, StageId stage, int column) {
  const std::string row = std::to_string(stage.level);
  const Text number = engine.text(std::to_string(column), fontName, numberSize);
  const std::string tile = row + '-' + number.string + ".png";
  const std::string id = row + '_' + number.string;
  // Dividing by one more than the count leaves a margin at both ends.
  const Point at{screenWidth * column / (stagesPerLevel + 1),
                 screenHeight * stage.level / (levelCount + 1)};
  screen.addImage(tile, {.at = at, .scale = spriteScale, .color = closedTileTint});
  screen.add(number, {.at = at, .scale = spriteScale, .color = closedNumberColor});
  return {stage, id, screen.addButton(tile, id, {.at = at, .scale = spriteScale}, number)};
}

}  // namespace

MissionMenu::MissionMenu(Menus& menus)
    : screen(menus.game, &MenuFlags::isMissionMenuActive,
             std::bind_front(missionButtonHandler, std::ref(menus))) {
  Engine& engine = menus.game.engine;
  // Should this give 3-5, which is not played, the picture is still the one that 3-6 uses.
  const StageId pictured{engine.random(1, levelCount), engine.random(1, stagesPerLevel - 1)};
  screen.addBackdrop(summaryImages(pictured), backdropTint);

  // A mission without a stage 5 leaves no gap in its row.
  int column = 0;
  for (const StageId stage : playedStages()) {
    // Stage 3-4 is followed by 3-6, which so lands in column 5.
    column = stage.stage == 1 ? 1 : column + 1;
    cells.push_back(addCell(screen, engine, stage, column));
  }
  screen.addCornerButton("mainMenu");
}

void presentMissionMenu(Menus& menus) {
  for (const MissionMenu::Cell& cell : menus.missions.cells) {
    // The level is compared first: with 2-3 as the highest, all of mission 1 and 2-1 to 2-3 are
    // open.
    cell.button->isVisible = cell.stage <= menus.game.progress.highest;
  }
  menus.missions.screen.present();
}

void vanishMissionMenu(Menus& menus) {
  menus.missions.screen.vanish();
}

}  // namespace tumbra
