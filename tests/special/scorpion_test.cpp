/*
 * Plays the scorpion's stage through a fixture that is both a test and an Arena, so tests use the
 * game, the boss and the phone directly. Hits are made by laying a shot on the body, the stinger
 * or a flyer and running one tick; score, coins, health bar and win are then read off. The last
 * test uses a bare Phone instead, because it needs two visits to the stage.
 */
#include "special/scorpion.hpp"

#include <map>

#include "special/arena.hpp"

namespace tumbra {
namespace {

class Scorpion : public testing::Test, public Arena<ScorpionBoss> {
 protected:
  Scorpion() : Arena(scorpionBossStage) {}

  /// Has one of the hero's shots appear at `place`, and says whether it was spent there.
  bool shoot(Point place) {
    // The shot starts and ends at the same point and would last a second, so if it is gone after
    // one tick it hit something.
    const Handle<Shot> shot = fire(game(), game().layers.frontGroup, boss.shot, place, place, 1s);
    tick();
    return !shot;
  }
  bool shootBody() { return shoot(boss.scorpionBody->position()); }

  /// The sprites of that sheet among the members of `layer`.
  static std::ptrdiff_t spritesOf(const Object& layer, const char* sheet) {
    return std::ranges::count_if(layer.members(), [&](const auto& member) {
      // A member may look like something other than a sprite; get_if then gives null and the
      // member is not counted.
      const auto* sprite = std::get_if<Sprite>(&member->look);
      return sprite != nullptr && sprite->image()->file.filename() == sheet;
    });
  }
  bool shootStinger() { return shoot(boss.stinger->position() + Point{-30, 2}); }
};

// A body hit is worth 5 and a stinger hit 15, so the score goes from 5 to 20, and 480 of 500
// health is left on the bar. Coins come from the stinger alone.
TEST_F(Scorpion, TheStingerTakesThreeTimesWhatTheBodyDoesAndPays) {
  const double fullBar = boss.scorpionRemainingHealthBar->height();
  EXPECT_TRUE(shootBody());
  EXPECT_EQ(game().hero.score, 5);
  EXPECT_EQ(game().progress.coinCount, 0);

  const Millis lastFlyer = game().special.bossTimeLastShoot;
  EXPECT_TRUE(shootStinger());
  EXPECT_EQ(game().hero.score, 20);
  EXPECT_EQ(game().progress.coinCount, 10);
  EXPECT_EQ(spritesOf(game().layers.frontGroup, "coin.png"), 1);
  // The hit moves the flyers' stamp on by 400 ms, which puts off the next flyer by as much.
  EXPECT_EQ(game().special.bossTimeLastShoot, lastFlyer + 400ms);
  EXPECT_DOUBLE_EQ(boss.scorpionRemainingHealthBar->height(), fullBar * 480 / 500);
}

// The first hit takes 5 of the 8 and the second just the 3 that are left, so the score ends at 8,
// not 10. The third shot, after the win, neither scores nor brings a second cheer.
TEST_F(Scorpion, IsWonByTheHitThatSpendsItsHealth) {
  boss.scorpionBody->health = 8;
  shootBody();
  EXPECT_FALSE(hasWon());
  shootBody();
  EXPECT_TRUE(hasWon());
  shootBody();
  EXPECT_EQ(game().hero.score, 8);
  EXPECT_EQ(std::ranges::count(heard.effects, "cheering.wav"), 1);
}

TEST_F(Scorpion, ABigBulletCanBeShotDownOrElseHurts) {
  release(&SpecialState::bossTimeLastShoot2);
  wait(500ms);
  EXPECT_TRUE(shoot(find(Type::bigBullet)->position()));
  EXPECT_FALSE(find(Type::bigBullet));
  EXPECT_EQ(game().hero.score, 5);

  // The bullet costs 12, which takes 11.9 just below zero.
  game().hero.dudeHealth = 11.9;
  release(&SpecialState::bossTimeLastShoot2);
  bring(find(Type::bigBullet), boss.hero.dudeFight->position());
  EXPECT_TRUE(shows("-12"));
  EXPECT_TRUE(hasLost());
}

TEST_F(Scorpion, AFlyerIsWorthOnePointAndLeavesRemains) {
  release(&SpecialState::bossTimeLastShoot);
  bring(find(Type::enemy), {250, 60});
  EXPECT_TRUE(shoot({250, 60}));
  EXPECT_EQ(game().hero.score, 1);
  EXPECT_TRUE(find(Type::deadEnemy));
}

TEST_F(Scorpion, EachKindOfFlyerFlapsUnderItsOwnName) {
  const std::map<std::string, std::string> sequences{
      {"bat.png", "flying1"}, {"fly.png", "flying2"}, {"hypridFly.png", "flying3"}};
  // Comparing whole maps also fails if a kind never came or an unknown one did, hence the many
  // releases.
  std::map<std::string, std::string> seen;
  for (int flyer = 0; flyer < 30; ++flyer) {
    const auto& sprite = std::get<Sprite>(boss.flyers.release({300, 100})->look);
    seen[sprite.image()->file.filename().string()] = sprite.sequence();
  }
  EXPECT_EQ(seen, sequences);
}

TEST_F(Scorpion, HopsToAnotherCarpetEveryTime) {
  // Tells stands apart by where the stinger is. The set drops repeats, so its size must equal the
  // number of carpets: all are visited, and no other place is.
  std::set<std::pair<double, double>> stands;
  for (int hop = 0; hop < 30; ++hop) {
    const Point before = boss.scorpionBody->position();
    release(&SpecialState::timeLastScorpionJump);
    EXPECT_NE(boss.scorpionBody->position(), before);
    stands.emplace(boss.stinger->x, boss.stinger->y);
  }
  EXPECT_EQ(stands.size(), boss.carpets.size());
  EXPECT_TRUE(shootBody());
}

TEST_F(Scorpion, TheActionKeyLiftsTheHeroToAHoverBelowTheTop) {
  engine().actionKey(true);
  wait(3s);
  EXPECT_NEAR(boss.hero.dudeFight->y, 45, 25);
  engine().actionKey(false);
  wait(2s);
  EXPECT_NEAR(boss.hero.dudeFight->y, 247, 1);
  EXPECT_FALSE(shows("jetFlame.png"));
}

TEST_F(Scorpion, TheFirstFlyerLeavesTheStinger) {
  release(&SpecialState::bossTimeLastShoot);
  EXPECT_LT(distance(find(Type::enemy)->position(), boss.stinger->position()),
            boss.stinger->width());
}

TEST(ScorpionVisits, AFlyButtonHeldAsAVisitEndsDoesNotLiftTheHeroOnTheNext) {
  Phone phone(scorpionBossStage);
  // Fetches the stage on each call rather than keeping a reference, as retry begins a new visit.
  const auto heroHeight = [&] { return phone.stage<ScorpionBoss>().hero.dudeFight->y; };
  // Finger 1 is never lifted, so the button is still held when the hero dies and retry is pressed.
  phone.touch(Phase::began, centreOf(phone.button("here")), 1);
  phone.wait(1s);
  ASSERT_LT(heroHeight(), 200);
  phone.game().hero.dudeHealth = -1;
  phone.tick();
  phone.press("retry");
  phone.wait(2s);
  EXPECT_NEAR(heroHeight(), 247, 1);
}

}  // namespace
}  // namespace tumbra
