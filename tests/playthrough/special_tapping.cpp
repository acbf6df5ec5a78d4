/*
 * Plays three special stages with single taps of the right finger. The function at the end picks a
 * tactic by the stage's dynamic type, and the tactic keeps a reference to that stage, so it must
 * not outlive it. Two of the tactics use a `Sight` to judge where things will be when a tap lands;
 * the third paces itself by the game's clock.
 */
#include "playthrough/special_tapping.hpp"

#include <algorithm>

#include "playthrough/sight.hpp"
#include "special/alien_bomb.hpp"
#include "special/disarm.hpp"
#include "special/office.hpp"

namespace tumbra {
namespace {

/// Taps a villain once half its card shows, unless a bomb is about to cross it.
class Clerk : public Tactic {
 public:
  explicit Clerk(const OfficeBoss& boss) : _boss(boss) {}

  void play(Hand& hand) override {
    // Comes before the return below: a look left out would make the next step span several ticks
    // and be taken for the speed of one.
    _sight.look(_boss.game);
    if (!hand.isSettled()) return;
    for (const OfficeBoss::Slot& slot : _boss.slots) {
      for (const Handle<Actor>& card : slot.group->each<Actor>()) {
        // Heights grow downwards, so a card 60 high counts as seen once it is more than 30 above
        // its slot.
        const bool isSeen = card->x == slot.at.x && slot.at.y - card->y > card->height() / 2;
        // The tap lands a reaction time later, so it goes to where the card stands when fully
        // risen.
        const Point risen = slot.at - Point{0, card->height()};
        if (card->type == Type::cardFriend && isSeen && isSafe(risen))
          hand.tap(Finger::right, risen);
      }
    }
  }

 private:
  [[nodiscard]] bool isSafe(Point place) const {
    return std::ranges::none_of(_boss.game.layers.frontGroup->each<Shot>(), [&](const Shot& bomb) {
      return distance(_sight.ahead(bomb, Hand::reactionTime), place) < 45;
    });
  }

  const OfficeBoss& _boss;
  Sight _sight;
};

/// Taps where the alien that is nearest to the bomb is going to be.
class Exterminator : public Tactic {
 public:
  explicit Exterminator(const AlienBombBoss& boss) : _boss(boss) {}

  void play(Hand& hand) override {
    _sight.look(_boss.game);
    if (!hand.isSettled()) return;
    auto aliens = _boss.game.layers.enemyGroup->each<Alien>();
    // An alien seen for the first time has no speed yet, so it is passed over until the next look.
    // One that will have left the screen when the tap lands is dropped as well.
    std::erase_if(aliens, [this](const Alien& alien) {
      const bool isWalking = _sight.velocity(alien).x != 0;
      return !isWalking || !Rect{0, 0, screenWidth, screenHeight}.contains(placeOf(alien));
    });
    const auto nearest = std::ranges::min_element(aliens, {}, [this](const Alien& alien) {
      return distance(alien.position(), _boss.bomb->position());
    });
    if (nearest != aliens.end()) hand.tap(Finger::right, placeOf(*nearest));
  }

 private:
  [[nodiscard]] Point placeOf(const Alien& alien) const {
    // `ahead` foretells the position; the difference between centre and position moves the tap to
    // the alien's middle.
    return _sight.ahead(alien, Hand::reactionTime) + centreOf(alien) - alien.position();
  }

  const AlienBombBoss& _boss;
  Sight _sight;
};

/// Copies a code only when all its colours are at hand, and there is time to finish.
class Sapper : public Tactic {
 public:
  explicit Sapper(const DisarmBoss& boss) : _boss(boss) {}

  void play(Hand& hand) override {
    const Millis now = _boss.game.now();
    // The whole code is weighed only before its first card. Once begun, it is carried on card by
    // card.
    if (now < _nextPick || (_boss.lastSelectedCard == 0 && !isWorthStarting())) return;
    const std::optional<Point> card = find(_boss.matchCard.at(_boss.lastSelectedCard)->color);
    // The pause for searching starts only if the hand takes the tap; otherwise the next tick tries
    // again.
    if (card && hand.tap(Finger::right, *card)) _nextPick = now + searchTime;
  }

 private:
  static constexpr Millis searchTime = 700ms;  ///< For the eye to find the next colour.

  [[nodiscard]] bool isWorthStarting() const {
    // A code 1 s old is worth starting; one 2 s old is left alone.
    const Millis codeAge = _boss.game.now() - _boss.timeLastColumnStep;
    return codeAge > searchTime && codeAge < 2s &&
           std::ranges::all_of(_boss.matchCard,
                               [this](const Object& code) { return find(code.color).has_value(); });
  }

  /// A card of that colour that is not about to slide out of reach.
  [[nodiscard]] std::optional<Point> find(Color color) const {
    for (const CardStrip& row : _boss.rightCard) {
      for (const Handle<>& card : row.cards) {
        if (!card->isVisible || card->color != color) continue;
        if (const Point at = centreOf(card); at.x > 250 && at.x < 410) return at;
      }
    }
    return std::nullopt;
  }

  const DisarmBoss& _boss;
  Millis _nextPick{};
};

}  // namespace

std::unique_ptr<Tactic> tappingTactic(const Stage& stage) {
  if (const auto* boss = dynamic_cast<const OfficeBoss*>(&stage)) {
    return std::make_unique<Clerk>(*boss);
  }
  if (const auto* boss = dynamic_cast<const AlienBombBoss*>(&stage)) {
    return std::make_unique<Exterminator>(*boss);
  }
  if (const auto* boss = dynamic_cast<const DisarmBoss*>(&stage)) {
    return std::make_unique<Sapper>(*boss);
  }
  return nullptr;
}

}  // namespace tumbra
