/*
 * Pages through the pictures that come before a stage and then starts it. enterStage opens them at
 * picture 1 or goes straight to menus.main. Each press of the button asks for the next number, and
 * the first number past the end hides the screen and calls menus.main. The list is looked up again
 * from progress.current at each step, so that must stay the same while the strip shows.
 */
#include "menus/comic_strips.hpp"

#include <algorithm>
#include <span>

#include "menus/menus.hpp"

namespace tumbra {
namespace {

using Strip = std::span<const char* const>;

struct Tip {
  StageId stage;
  const char* picture;
};

constexpr std::array tips{
    Tip{scorpionBossStage, "challenge1tip.png"},
    Tip{jetpackBossStage, "challenge2tip.png"},
    Tip{officeBossStage, "challenge3tip.png"},
    Tip{disarmBossStage, "challenge5tip.png"},
};

// The first strip ends with the hints, since a new player sees it before anything else.
constexpr std::array desertStrip{"1.png", "2.png",          "3.png",       "4.png",
                                 "5.png", "6.png",          "7.png",       "8.png",
                                 "9.png", "bulletHint.png", "wipeout.png", "doublejump.png"};
constexpr std::array jungleStrip{"10.png", "11.png", "12.png", "13.png", "14.png"};
constexpr std::array cityStrip{"15.png", "16.png", "17.png", "18.png"};
constexpr std::array moonStrip{"19.png", "20.png", "21.png", "22.png", "23.png"};
constexpr std::array shipStrip{"24.png", "25.png"};

constexpr std::array<Strip, levelCount> missionStrips{desertStrip, jungleStrip, cityStrip,
                                                      moonStrip, shipStrip};

const Tip* tipOf(StageId stage) {
  const auto* tip = std::ranges::find(tips, stage, &Tip::stage);
  return tip != tips.end() ? tip : nullptr;
}

Strip comicFN(StageId stage) {
  const Tip* tip = tipOf(stage);
  // The one-picture span points into the static table, so it outlives this call. Stage 1-6 gives
  // its tip alone, while 1-1 has no tip and gives the twelve pictures of desertStrip.
  return tip != nullptr ? Strip(&tip->picture, 1) : missionStrips.at(stage.level - 1);
}

void stripBtnHandler(Menus& menus) {
  displayComicSrips(menus, menus.strips.comicIdx + 1);
}

}  // namespace

ComicStrips::ComicStrips(Menus& menus)
    : screen(menus.game, nullptr, stripBtnId, std::bind_front(stripBtnHandler, std::ref(menus))) {}

void displayComicSrips(Menus& menus, int n) {
  const Strip pictures = comicFN(menus.game.progress.current);
  if (n > std::ssize(pictures)) {
    menus.strips.screen.vanish();
    return menus.main();
  }
  menus.strips.comicIdx = n;
  menus.strips.screen.present(pictures[n - 1]);
}

void enterStage(Menus& menus) {
  const StageId stage = menus.game.progress.current;
  // So 2-1 shows its strip and 2-6 its tip, but 2-3 and 4-6 start at once.
  if (stage.stage == 1 || tipOf(stage) != nullptr) {
    displayComicSrips(menus, 1);
  } else {
    menus.main();
  }
}

}  // namespace tumbra
