/*
 * Checks the shop by buying through its rows and comparing three things after each step: the
 * tuning in force, the price and bar on screen, and the stats file on disk. One table describes
 * the four rows, so a single loop can walk each from level 0 to full. Each test keeps its own
 * expected progress and never copies it from the game.
 */
#include "menus/onlooker.hpp"

namespace tumbra {
namespace {

struct Offer {
  const char* id;
  const char* icon;
  // A member pointer, so that the shared loop can raise the level belonging to this row in its
  // expected progress.
  int Progress::*level;
  double (*tuned)(const Tuning&);
  // Price i buys the step from level i to i + 1, and value i is in force at level i, hence one
  // value more than prices. For armor, 200 coins move the factor from 1.2 to 1.1.
  std::array<int, 4> prices;
  std::array<double, 5> values;
};

// Turns a duration member into a plain function, so that times and the armor factor can both be
// read as a double.
template <Millis Tuning::*Time>
double millisOf(const Tuning& tuning) {
  return static_cast<double>((tuning.*Time).count());
}

// clang-format off
constexpr std::array offers{
    Offer{"magnet", "magnet.png", &Progress::magnetLevel, millisOf<&Tuning::magnetDuration>,
          {100, 400, 1000, 2500}, {5000, 10000, 15000, 20000, 25000}},
    Offer{"nullifier", "stopShooting.png", &Progress::nullifierLevel,
          millisOf<&Tuning::enemyStopShootingDuration>,
          {100, 400, 1000, 2500}, {5000, 10000, 15000, 20000, 25000}},
    Offer{"shooting", "shootingRate.png", &Progress::shootingRateLevel,
          millisOf<&Tuning::shootingSpeed>,
          {200, 600, 1500, 5000}, {400, 300, 200, 100, 50}},
    Offer{"armor", "armor.png", &Progress::armorLevel,
          [](const Tuning& tuning) { return tuning.armorFactor; },
          {200, 600, 1500, 5000}, {1.2, 1.1, 1, 0.9, 0.8}},
};
// clang-format on

/// The price label and the bar that follow a row's icon, description and coin.
Names priceAndBar(Phone& phone, const char* icon) {
  // Throws from at() if the icon is not shown or the row is cut short, as shownOver then returns
  // too few names.
  const Names row = shownOver(phone, icon);
  return {row.at(2), row.at(3)};
}

// Compares the whole record, so a change to any field that it holds fails here, not just one to
// the coins.
void expectSaved(Phone& phone, const Progress& progress) {
  EXPECT_EQ(readFile(phone.documents.path() / "stats"), statsRecord(progress));
}

void dismissAlert(Phone& phone, const char* text) {
  EXPECT_THAT(phone.shown(), testing::IsSupersetOf({"BRALDEK", text}));
  phone.press("OK");
}

TEST(Shop, EachLevelCostsItsPriceTunesTheGameAndIsSaved) {
  for (const Offer& offer : offers) {
    SCOPED_TRACE(offer.id);
    // Enough for the dearest row: 200 + 600 + 1500 + 5000 = 7300, which leaves 2700.
    Progress expected{.coinCount = 10000};
    Phone phone({.saved = expected});
    phone.press("powerup");
    for (int level = 0; level < 4; ++level) {
      const int price = offer.prices.at(level);
      EXPECT_EQ(offer.tuned(phone.game().tuning), offer.values.at(level));
      EXPECT_EQ(priceAndBar(phone, offer.icon),
                (Names{std::to_string(price), "puBar" + std::to_string(level + 1) + ".png"}));
      phone.press(offer.id);
      expected.coinCount -= price;
      ++(expected.*offer.level);
      expectSaved(phone, expected);
    }
    phone.press(offer.id);
    dismissAlert(phone, "This powerup has been fully upgraded.");
    expectSaved(phone, expected);
    phone.press("mainMenu");
    expectStartupScreen(phone);

    // Starts again from the saved file, so the last value must be derived from the stored level.
    phone.relaunch();
    phone.press("powerup");
    EXPECT_EQ(offer.tuned(phone.game().tuning), offer.values.back());
    EXPECT_EQ(priceAndBar(phone, offer.icon), (Names{"full", "puBar5.png"}));
  }
}

TEST(Shop, ThePriceToTheCoinIsEnoughAndOneLessIsNot) {
  Phone phone({.saved = Progress{.coinCount = 199}});
  phone.press("powerup");
  phone.press("armor");
  // A magnet costs 100, which 199 coins would cover, so the unchanged stats prove that the alert
  // kept the press from the row.
  phone.press("magnet");  // Behind the alert.
  dismissAlert(phone, "You need 1 more coins.");
  expectSaved(phone, {.coinCount = 199});
  EXPECT_EQ(phone.game().tuning.armorFactor, 1.2);

  // Now exactly the price; the record expected below leaves the coins at their default.
  phone.game().progress.coinCount = 200;
  phone.press("armor");
  EXPECT_FALSE(phone.button("OK"));
  expectSaved(phone, {.armorLevel = 1});
}

// Level 7 lies beyond the top level, 4. The shop shows the row as full, while the shooting speed
// stays at 400 ms, the value of level 0.
TEST(Shop, ALevelPastTheTopIsFullButTunesNothing) {
  const Progress damaged{.coinCount = 9000, .shootingRateLevel = 7};
  Phone phone({.saved = damaged});
  EXPECT_EQ(phone.game().tuning.shootingSpeed, 400ms);
  phone.press("powerup");
  EXPECT_EQ(priceAndBar(phone, "shootingRate.png"), (Names{"full", "puBar5.png"}));
  phone.press("shooting");
  dismissAlert(phone, "This powerup has been fully upgraded.");
  expectSaved(phone, damaged);
}

TEST(Shop, ARowThatDoesNotExistIsAnErrorThatCostsNothing) {
  Phone phone;
  phone.game().progress.coinCount = 9000;
  for (const int index : {0, 5}) {
    // Called directly with the indices on either side of 1 to 4.
    powerupManager(phone.game(), index);
    dismissAlert(phone, "An unexpected error occurred. Please relunch Tumbra.");
    // The 9000 coins were set in memory only, so this match also needs the stats to have been
    // written since.
    expectSaved(phone, {.coinCount = 9000});
  }
}

}  // namespace
}  // namespace tumbra
