/*
 * Pages through the closing pictures from the one presentCredits is given; a press on the last
 * hides the screen and brings back the start-up menu.
 */
#include "menus/credits.hpp"

#include "menus/menus.hpp"

namespace tumbra {
namespace {

constexpr std::array finishImage{"gameFinished.png", "credits1.png", "credits2.png",
                                 "bulletHint.png",   "wipeout.png",  "doublejump.png"};

void creditsButtonHandler(Menus& menus) {
  const int next = menus.credits.imageIdx + 1;
  if (next <= std::ssize(finishImage)) return presentCredits(menus, next);
  // Clears the flag first, since a gated button ignores presses while another screen's flag is
  // set.
  vanishCredits(menus);
  presentStarupMenu(menus);
}

}  // namespace

Credits::Credits(Menus& menus)
    : screen(menus.game, &MenuFlags::isCreditMenuActive, "next",
             std::bind_front(creditsButtonHandler, std::ref(menus))) {}

void presentCredits(Menus& menus, int imageIdx) {
  menus.credits.imageIdx = imageIdx;
  menus.credits.screen.present(finishImage.at(imageIdx - 1));
}

void vanishCredits(Menus& menus) {
  menus.credits.screen.vanish();
}

}  // namespace tumbra
