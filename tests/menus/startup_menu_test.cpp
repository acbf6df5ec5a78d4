/*
 * Follows the start-up screen from the fading splash through each of its buttons, then checks
 * rules shared by the other screens: when a press counts, when pictures are let go, and what a
 * visit leaves behind. The tests work from outside, through button ids, the names of the pictures
 * drawn, the sounds heard and the menu flags. Weak pointers and the engine's census show whether
 * resources are released.
 */
#include "menus/onlooker.hpp"

namespace tumbra {
namespace {

TEST(StartupMenu, StandsUnderASplashThatFadesAndIsReleased) {
  Phone phone({.saved = Progress{.coinCount = 1234}});
  const auto splash = watchPicture(phone, "splash.png");
  // The splash lies in front of everything, so it is the last item drawn.
  const auto splashAlpha = [&] { return phone.engine().drawList().items.back().pose.alpha; };
  // The waits add up: opaque at 1500 ms, about half faded at 2250 ms, and released by 3050 ms.
  phone.wait(1500ms);
  EXPECT_EQ(phone.shown().back(), "splash.png");
  EXPECT_EQ(splashAlpha(), 1);
  phone.wait(750ms);
  EXPECT_NEAR(splashAlpha(), 0.5, 0.05);
  phone.wait(800ms);
  EXPECT_TRUE(splash.expired());
  expectStartupScreen(phone);
  EXPECT_TRUE(phone.shows("1234"));
}

TEST(StartupMenu, ContinueLeadsToTheFurthestStageThroughItsTipOrItsMissionsStrip) {
  // A stage in mid-mission replays its mission's strip, as {2, 3} does, while {1, 6} shows its tip
  // instead. {4, 6} has no tip and falls back to the strip.
  const std::vector<std::pair<StageId, Names>> cases{
      {{1, 1}, stripOf(1)},
      {{2, 3}, stripOf(2)},
      {{1, 6}, {"challenge1tip.png"}},
      {{4, 6}, stripOf(4)},
  };
  for (const auto& [furthest, pictures] : cases) {
    SCOPED_TRACE(nameOf(furthest));
    Phone phone({.saved = Progress{.highest = furthest}});
    phone.press("continue");
    EXPECT_EQ(pageThrough(phone, stripBtnId), pictures);
    expectPlaying(phone, furthest);
  }
}

TEST(StartupMenu, ContinueOfAFinishedGameEndsInTheEpilogueAndTheCredits) {
  Phone phone({.saved = Progress{.highest = creditsStage}});
  phone.press("continue");
  // Two sets of pages with different buttons: first the strip of mission 5, then the epilogue
  // picture ahead of the credits.
  EXPECT_EQ(pageThrough(phone, stripBtnId), stripOf(5));
  EXPECT_EQ(pageThrough(phone, "next"), Names{"gameFinished.png"} + creditsFromHappyEnd);
  expectStartupScreen(phone);
}

TEST(StartupMenu, TheCreditsOpenWithoutTheEpilogueEveryTime) {
  Phone phone;
  // The second visit shows that paging begins again at the first page.
  for (int visit = 0; visit < 2; ++visit) {
    phone.press("credits");
    EXPECT_EQ(pageThrough(phone, "next"), creditsFromHappyEnd);
    expectStartupScreen(phone);
  }
}

TEST(StartupMenu, TheBackdropFollowsTheLastChoiceOfHeroWhoThenPlays) {
  Phone phone({.saved = Progress{.highest = {1, 2}}});
  // The reference is held while the screen is left and entered again, so it relies on the scene
  // keeping this object in place.
  const Object& backdrop = phone.scene().menus.startup.menuBG;
  // An odd number of presses ends on the other hero, with the backdrop at -90. One more press
  // further down brings back Kurt and 410.
  for (int press = 0; press < 3; ++press) {
    phone.press("character");
    phone.wait(100ms);
  }
  phone.wait(200ms);
  EXPECT_EQ(backdrop.x, -90);

  phone.press("missions");
  phone.press("1_2");
  EXPECT_TRUE(phone.shows("janeArm_c.png"));
  phone.press("pause");
  phone.press("mainMenu");
  // Checked without a wait: on return the backdrop must already stand where the choice left it.
  EXPECT_EQ(backdrop.x, -90);

  phone.press("character");
  phone.wait(250ms);
  EXPECT_EQ(backdrop.x, 410);
  EXPECT_TRUE(phone.game().hero.isKurt);
}

TEST(StartupMenu, TheSoundButtonStandsOffTheScreenAndSilencesTheClicks) {
  Phone phone;
  // The centre lies outside the screen, yet pressing by id still works the button.
  EXPECT_EQ(centreOf(phone.button("sound")), (Point{-100, -100}));
  phone.press("sound");
  EXPECT_TRUE(phone.shows("notImage.png"));
  phone.press("character");
  phone.press("sound");
  EXPECT_FALSE(phone.shows("notImage.png"));
  // Three presses leave a single click on record.
  EXPECT_EQ(phone.heard.effects, Names{"hit.wav"});
}

TEST(Screens, AButtonActsOnceAsItIsPressedAndOnlyWhileItsScreenAloneIsActive) {
  Phone phone;
  // With two screens flagged active at once, the press on "credits" must be ignored.
  phone.game().menus.isPowerupMenuActive = true;
  phone.press("credits");
  EXPECT_FALSE(phone.button("next"));
  phone.game().menus.isPowerupMenuActive = false;

  phone.press("continue");
  const Point corner = centreOf(phone.button(stripBtnId));
  // The page turns as the touch begins, from "1.png" to "2.png"; lifting the finger must not turn
  // it again.
  phone.touch(Phase::began, corner);
  EXPECT_TRUE(phone.shows("2.png"));
  phone.touch(Phase::ended, corner);
  phone.game().menus.isCreditMenuActive = true;
  phone.tap(corner);
  EXPECT_TRUE(phone.shows("2.png"));
  // One sound for "continue" and one for the page turn; the two refused presses made none.
  EXPECT_EQ(phone.heard.effects.size(), 2);
}

TEST(Screens, APageIsReleasedWhenItIsLeft) {
  for (const auto& [opener, corner, pages] :
       {std::tuple{"credits", "next", creditsFromHappyEnd}, {"continue", stripBtnId, stripOf(1)}}) {
    Phone phone;
    phone.press(opener);
    for (const std::string& page : pages) {
      // A weak pointer does not keep the picture alive, so it expires as soon as the game drops
      // its last hold.
      const auto picture = watchPicture(phone, page);
      phone.press(corner);
      EXPECT_TRUE(picture.expired()) << page;
    }
  }
}

TEST(Screens, AnIdThatNoButtonHasDoesNothing) {
  // All stages are open and there are coins to spend, so an id handled wrongly would have
  // something to start or buy.
  Phone phone({.saved = Progress{.highest = creditsStage, .coinCount = 9000}});
  for (const char* opener : {"missions", "powerup"}) {
    SCOPED_TRACE(opener);
    phone.press(opener);
    const MenuFlags menus = phone.game().menus;
    const Names shown = phone.shown();
    // Calls the handler directly, because no button carries the id "6_1" and so none could be
    // pressed for it.
    phone.button("mainMenu")->handler({ButtonPhase::press, "6_1"});
    EXPECT_EQ(phone.game().menus, menus);
    EXPECT_EQ(phone.shown(), shown);
    EXPECT_FALSE(phone.game().flags.isStageInPlay);
    EXPECT_EQ(phone.game().progress.coinCount, 9000);
    phone.press("mainMenu");
  }
}

TEST(Screens, VisitsLeaveNothingBehind) {
  Phone phone;
  // Lets the splash go first; counted in the census, it would make the two differ.
  phone.wait(3100ms);
  const Engine::Census before = phone.engine().census();
  for (const char* id : {"missions", "mainMenu", "powerup", "mainMenu", "credits"}) phone.press(id);
  pageThrough(phone, "next");
  EXPECT_EQ(phone.engine().census(), before);
}

}  // namespace
}  // namespace tumbra
