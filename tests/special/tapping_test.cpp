/*
 * Plays the stages won by tapping: cards in an office, aliens walking to a bomb, and a colour code
 * to enter. Each has a fixture that is also an Arena, with a helper that brings the stage to the
 * point where a tap matters. Tests then tap through the phone and read the boss's counters, or set
 * a counter directly to stand just at a limit.
 */
#include <gmock/gmock.h>

#include "special/alien_bomb.hpp"
#include "special/arena.hpp"
#include "special/disarm.hpp"
#include "special/office.hpp"

namespace tumbra {
namespace {

class Office : public testing::Test, public Arena<OfficeBoss> {
 protected:
  Office() : Arena(officeBossStage) {}

  /// Raises one card after another, until one of that type has come up.
  Handle<Actor> raise(Type type) {
    // The type that comes up is not the test's choice, so cards are raised until it fits. One that
    // is already up is used without a release.
    while (!find(type)) {
      wait(800ms);
      release(&SpecialState::bossTimeLastCard);
    }
    // Gives the card time to come up before it is tapped.
    wait(400ms);
    return find(type);
  }
};

// The names run against the effect: tapping a cardFriend adds a point and pays 10 coins, while a
// cardEnemy takes a point away.
TEST_F(Office, VillainsScoreAndFriendsAndBombsCostDownToZero) {
  boss.noGoodCardKilled = 3;
  tap(raise(Type::cardFriend)->position());
  EXPECT_EQ(boss.noGoodCardKilled, 4);
  EXPECT_EQ(game().progress.coinCount, 10);
  EXPECT_FALSE(shows("flash.png"));

  tap(raise(Type::cardEnemy)->position());
  EXPECT_EQ(boss.noGoodCardKilled, 3);
  EXPECT_TRUE(shows("lowHealthIm.png"));

  release(&SpecialState::bossTimeLastFire);
  wait(600ms);
  EXPECT_FALSE(shows("lowHealthIm.png"));
  // Taken before the taps, so the indexes stay the same after the decoy is hit. Both bombs flash,
  // but just the one at index 0 costs points.
  const auto bombs = game().layers.frontGroup->each<Shot>();
  tap(bombs.at(1)->position());  // The decoy.
  EXPECT_EQ(boss.noGoodCardKilled, 3);
  EXPECT_TRUE(shows("flash.png"));
  tap(bombs.at(0)->position());
  EXPECT_EQ(boss.noGoodCardKilled, 0);
}

TEST_F(Office, TakesNoTapsThroughThePauseBox) {
  const Handle<Actor> card = raise(Type::cardFriend);
  press("pause");
  tap(card->position());
  EXPECT_TRUE(card);
  EXPECT_EQ(game().progress.coinCount, 0);
}

TEST(OfficeEnd, ThirtyPointsWinAndTwentyNineLose) {
  for (const int points : {29, 30}) {
    Arena<OfficeBoss> arena(officeBossStage);
    arena.boss.noGoodCardKilled = points;
    arena.skipTo(bossMaximumTime);
    arena.wait(100ms);
    EXPECT_EQ(arena.hasWon(), points == 30);
    EXPECT_EQ(arena.hasLost(), points == 29);
  }
}

class Aliens : public testing::Test, public Arena<AlienBombBoss> {
 protected:
  Aliens() : Arena(alienBombBossStage) {}

  /// A big one that has walked some way in.
  Handle<Actor> letIn() {
    release(&SpecialState::bossTimeLastShoot);
    // Lets the alien walk into view, where a tap can reach it.
    wait(1700ms);
    return find(Type::enemy);
  }
  std::size_t count() { return game().layers.enemyGroup->members().size(); }
};

TEST_F(Aliens, ABigOneBurstsIntoTwoSmallOnesThatPay) {
  tap(centreOf(letIn()));
  EXPECT_EQ(count(), 2);
  EXPECT_FALSE(find(Type::enemy));
  tap(centreOf(find(Type::smallEnemy)));
  EXPECT_EQ(count(), 1);
  EXPECT_EQ(game().progress.coinCount, 2);
}

// The trigger rests at 240 and is down at 245. It is still down after 4.8 s and up again by 5.1 s;
// with no other alien released, nothing pushes it meanwhile.
TEST_F(Aliens, EachFindsItsWayToTheBombAndPushesTheTriggerWhichRisesAgain) {
  letIn();
  ASSERT_TRUE(waitUntil([&] { return count() == 0; }, 10s));
  EXPECT_EQ(boss.trigger->y, 245);
  wait(4800ms);
  EXPECT_EQ(boss.trigger->y, 245);
  wait(300ms);
  EXPECT_EQ(boss.trigger->y, 240);
}

// The limit itself still holds: 10 is survived and 10.5 is not. After that the alien outlives a
// tap on its centre.
TEST_F(Aliens, TheBombGoesOffAboveTenAndThenNoTapCounts) {
  const Handle<Actor> alien = letIn();
  boss.explode = 10;
  wait(100ms);
  EXPECT_FALSE(hasLost());
  boss.explode = 10.5;
  wait(100ms);
  EXPECT_TRUE(hasLost());
  tap(centreOf(alien));
  EXPECT_TRUE(alien);
}

TEST_F(Aliens, NoneComesInALull) {
  skipTo(27s);
  // A stamp of zero makes an alien long overdue, so the lull alone holds it back. None has come at
  // 33.9 s, and one is there by 34.3 s.
  game().special.bossTimeLastShoot = {};
  wait(6900ms);
  EXPECT_EQ(count(), 0);
  wait(400ms);
  EXPECT_EQ(count(), 1);
}

class Disarm : public testing::Test, public Arena<DisarmBoss> {
 protected:
  Disarm() : Arena(disarmBossStage) {}

  /// Makes picks on one card, which it paints as the code asks; a wrong entry has one pick off.
  void enter(int picks, bool isRight = true) {
    Object& card = boss.rightCard[0].cards.at(18);
    for (int i = 0; i < picks; ++i) {
      // One card serves for all picks, repainted before each to the colour asked for; a wrong
      // entry turns the third pick black.
      card.color = isRight || i != 2 ? boss.matchCard.at(i)->color : black;
      tap(centreOf(card));
    }
  }
  int lights() {
    return static_cast<int>(std::ranges::count(boss.circleGreen, true, &Object::isVisible));
  }
};

// The lights go 0, 1, 2, then 1 after the mistake, then 2 and 3. The last wrong entry follows the
// third light without a tick between, and puts none out.
TEST_F(Disarm, ThreeLightsWinAndAMistakePutsOneOut) {
  enter(4, false);
  enter(4);
  enter(4);
  EXPECT_EQ(lights(), 2);
  enter(4, false);
  EXPECT_EQ(lights(), 1);
  enter(4);
  tick();
  EXPECT_FALSE(hasWon());
  enter(4);
  enter(4, false);
  tick();
  EXPECT_EQ(lights(), 3);
  EXPECT_TRUE(hasWon());
}

// The code changes within each wait of 5.1 s. With no pick made that costs nothing, but after one
// pick it takes a light and sends the arrow back to the first place.
TEST_F(Disarm, ANewCodeCancelsAnAttemptAndCostsALight) {
  enter(4);
  enter(4);
  wait(5100ms);
  EXPECT_EQ(lights(), 2);
  enter(1);
  wait(5100ms);
  EXPECT_EQ(lights(), 1);
  EXPECT_EQ(boss.redArrow->x, boss.selCard[0]->x);
}

TEST_F(Disarm, EachTouchOfACardSaysWhetherTheGameWasFinishedAndAFinishedGameStillPlays) {
  // Drops what was printed before. A tap is two touches, began and ended, so two taps print four
  // lines.
  console.clear();
  tap({237.5, 97.5});
  game().isGameCompleted = true;
  tap({237.5, 97.5});
  EXPECT_THAT(console, testing::ElementsAre("false", "false", "true", "true"));
  EXPECT_EQ(boss.lastSelectedCard, 2);
}

TEST_F(Disarm, OnlyTheMiddleOfARowCanBePicked) {
  tap({437.5, 97.5});
  EXPECT_EQ(boss.lastSelectedCard, 0);
  tap({237.5, 97.5});
  EXPECT_EQ(boss.lastSelectedCard, 1);
}

TEST_F(Disarm, TheCodeIsAlwaysTheCodeRowUntilTheBombGoesOff) {
  while (game().stageTime() < 115s) {
    const Millis lastStep = boss.timeLastColumnStep;
    waitUntil([&] { return boss.timeLastColumnStep != lastStep; }, 6s);
    // Lets the columns come to rest after their step before the row is read.
    wait(1s);
    for (std::size_t i = 0; i < boss.leftCard.size(); ++i) {
      const auto inRow = std::ranges::find_if(boss.leftCard[i].cards, [](const Object& card) {
        return card.isVisible && centreOf(card).y == 163.5;
      });
      ASSERT_NE(inRow, boss.leftCard[i].cards.end());
      EXPECT_EQ((*inRow)->color, boss.matchCard[i]->color);
    }
  }
  // As with the wins by time, the defeat shows on the second tick after the clock has run out.
  wait(bossMaximumTime - game().stageTime());
  tick();
  EXPECT_FALSE(hasLost());
  tick();
  EXPECT_TRUE(hasLost());
}

}  // namespace
}  // namespace tumbra
