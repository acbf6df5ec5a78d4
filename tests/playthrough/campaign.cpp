#include "playthrough/campaign.hpp"

#include <algorithm>
#include <map>
#include <stdexcept>

#include "playthrough/view.hpp"

namespace tumbra {
namespace {

constexpr StageId firstStage{1, 1};
constexpr int mostLosses = 5;  ///< On one stage.
constexpr int mostWins = 5;    ///< A late tap may hit Retry, but not every time.
constexpr Millis glance = 500ms;

/// Presses between two stages: enough to empty the shop and to read the longest strip.
constexpr int mostPresses = 50;

/// Never spent in the shop, for each mission reached: a kill-all to fall back on.
constexpr int spareCoins = 100;

/// The buy button of the upgrade that is next on the list, once it is affordable. The list goes by
/// price, where what helps only after a pick-up counts double.
std::optional<std::string_view> nextPurchase(const Progress& progress) {
  constexpr int full = 1'000'000;
  const auto price = [&](const Upgrade& row) { return nextPrice(row, progress).value_or(full); };
  const Upgrade& next = *std::ranges::min_element(
      puMenu, {}, [&](const Upgrade& row) { return price(row) * (row.isDuration ? 2 : 1); });
  if (price(next) + spareCoins * progress.highest.level > progress.coinCount) return std::nullopt;
  return next.id;
}

class Campaign {
 public:
  Campaign(Player& player, std::ostream& attempts, std::ostream& notes)
      : _player(player),
        _progress(player.phone.game().progress),
        _attempts(attempts),
        _notes(notes) {}

  void play() {
    _player.phone.wait(splashTime);
    while (true) {
      goToStage();
      const Attempt attempt = playStage();
      if (attempt.outcome == Outcome::won) {
        if (_hasSeenCredits && attempt.stage == firstStage) return;
        if (++_wins[attempt.stage] == mostWins) {
          throw std::runtime_error("winning " + nameOf(attempt.stage) + " leads nowhere");
        }
      } else if (attempt.outcome != Outcome::lost) {
        throw std::runtime_error(nameOf(attempt.stage) + " was neither won nor lost");
      } else if (++_losses[attempt.stage] == mostLosses) {
        throw std::runtime_error(nameOf(attempt.stage) + " was lost too often");
      }
    }
  }

 private:
  void goToStage() {
    for (int presses = 0; presses < mostPresses; ++presses) {
      // A finger that was on its way when the last screen went may yet hit something on this one.
      for (const Millis end = now() + glance; now() < end && view() != View::play;) _player.tick();
      if (view() == View::play) return;
      _hasSeenCredits |= view() == View::credits;
      _player.hand.tap(Finger::right, wayOn());
    }
    throw std::runtime_error("no way on from the screen \"" + std::string(nameOf(view())) + '"');
  }

  [[nodiscard]] std::string wayOn() const {
    const std::optional<std::string_view> purchase = nextPurchase(_progress);
    const bool isShopDue = purchase && _progress.highest != creditsStage;
    switch (view()) {
      case View::startup:
        if (isShopDue) return "powerup";
        return _hasSeenCredits ? "missions" : "continue";
      case View::missions: return missionButton(_player.phone, firstStage);
      case View::shop: return std::string(purchase.value_or("mainMenu"));
      case View::credits: return "next";
      case View::strip: return stripBtnId;
      case View::won: return isShopDue ? "mainMenu" : "Next";
      case View::lost: return isShopDue ? "mainMenu" : "retry";
      case View::play:
      case View::pause: break;
    }
    return "resume";
  }

  Attempt playStage() {
    if (!_hasSeenCredits && !_losses.contains(_progress.current)) {
      _notes << "brought to " << nameOf(_progress.current) << ": "
             << std::lround(_progress.bestScore) << " xp, " << _progress.coinCount
             << " coins, upgrades";
      for (const Upgrade& upgrade : puMenu) _notes << ' ' << _progress.*upgrade.level;
      _notes << '\n';
    }
    const Attempt attempt = _player.playStage();
    _attempts << describe(attempt) << '\n';
    return attempt;
  }

  [[nodiscard]] View view() const { return viewOn(_player.phone); }
  [[nodiscard]] Millis now() const { return _player.phone.engine().now(); }

  Player& _player;
  const Progress& _progress;
  std::ostream& _attempts;
  std::ostream& _notes;
  std::map<StageId, int> _wins;
  std::map<StageId, int> _losses;
  bool _hasSeenCredits = false;
};

}  // namespace

void playCampaign(Player& player, std::ostream& attempts, std::ostream& notes) {
  Campaign(player, attempts, notes).play();
}

}  // namespace tumbra
