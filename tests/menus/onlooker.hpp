#pragma once

#include <gmock/gmock.h>

#include <algorithm>

#include "engine/files.hpp"
#include "game/stats.hpp"
#include "support/phone.hpp"

namespace tumbra {

using Names = std::vector<std::string>;

inline const Names hints{"bulletHint.png", "wipeout.png", "doublejump.png"};

inline Names operator+(Names first, const Names& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

/// The comic strip of a mission.
inline Names stripOf(int level) {
  constexpr std::array firstPicture{1, 10, 15, 19, 24, 26};
  Names strip;
  for (int n = firstPicture.at(level - 1); n < firstPicture.at(level); ++n) {
    strip.push_back(std::to_string(n) + ".png");
  }
  return level == 1 ? strip + hints : strip;
}

inline const Names creditsFromHappyEnd = Names{"credits1.png", "credits2.png"} + hints;

inline std::string nameOf(StageId id) {
  return "mission " + std::to_string(id.level) + ", stage " + std::to_string(id.stage);
}

/// What lies over a full-screen picture, from the back to the front.
inline Names shownOver(Phone& phone, std::string_view picture) {
  const Names shown = phone.shown();
  const auto found = std::ranges::find(shown, picture);
  EXPECT_NE(found, shown.end()) << picture << " does not show";
  return {found == shown.end() ? found : found + 1, shown.end()};
}

/// Presses the corner button `id` for as long as it shows, and lists the pictures that it lay on.
inline Names pageThrough(Phone& phone, std::string_view id) {
  constexpr std::size_t tooMany = 20;
  Names pages;
  while (phone.button(id) && pages.size() < tooMany) {
    phone.tick();
    const Names shown = phone.shown();
    pages.push_back(*std::next(std::find(shown.rbegin(), shown.rend(), "buttonContinue.png")));
    phone.press(id);
  }
  return pages;
}

/// The stage runs under its banner and its HUD, with no menu left over it.
inline void expectPlaying(Phone& phone, StageId stage) {
  phone.tick();
  EXPECT_TRUE(phone.game().flags.isStageInPlay);
  EXPECT_EQ(phone.game().menus, MenuFlags{.isStartupMenuActive = false});
  EXPECT_THAT(phone.shown(), testing::IsSupersetOf({nameOf(stage), std::string("redcross.png")}));
  for (const char* id : {"continue", "mainMenu", stripBtnId, "next"})
    EXPECT_FALSE(phone.button(id));
}

/// The start-up screen shows with the coins as they are, and nothing of a stage shows through it.
inline void expectStartupScreen(Phone& phone) {
  phone.wait(3100ms);  // The splash, and floating numbers.
  EXPECT_EQ(phone.game().menus, MenuFlags{});
  EXPECT_THAT(shownOver(phone, "characterswipe2.png"),
              testing::ElementsAre("menuBarIm.png", "buttonSound.png", "buttonContinue3D.png",
                                   "buttonMenu3D.png", "buttonCharacter.png", "question-mark.png",
                                   "powerup.png", "COINs",
                                   std::to_string(phone.game().progress.coinCount)));
  for (const char* id : {"pause", "killAll", "mainMenu"}) EXPECT_FALSE(phone.button(id)) << id;
}

/// Expires when the game has let go of a picture that shows now.
inline std::weak_ptr<const Picture> watchPicture(Phone& phone, std::string_view name) {
  for (const DrawItem& item : phone.engine().drawList().items) {
    const auto* region = std::get_if<Region>(&item.content);
    if (region != nullptr && region->picture->file.filename() == name) return region->picture;
  }
  ADD_FAILURE() << name << " does not show";
  return {};
}

}  // namespace tumbra
