/*
 * Runs a tapping game: cards rise from behind desks in waves, bombs cross the screen, and the
 * points held when the countdown ends decide between winning and losing. The constructor builds
 * the room and the slots that cards rise from. From then on a frame step starts bombs and waves on
 * separate clocks, and what it makes tappable reports back to one tap handler, the only place
 * where the score changes. The frame step shows that score and judges it at the end.
 */
#include "special/office.hpp"

#include <algorithm>

#include "animation/sprite_set.hpp"
#include "special/props.hpp"
#include "special/timing.hpp"

namespace tumbra {
namespace {

// A card lives for riseTime + stayTime, 400 + 300 = 700 ms, which is well short of this gap.
// Lengthening either eats into the pause between waves.
constexpr Millis waveGap = 1200ms;
constexpr Millis riseTime = 400ms;
constexpr Millis stayTime = 300ms;

Handle<> addScenery(Game& game, Object& group, std::string_view image, double y) {
  const Handle<> layer =
      game.stage.add(group, game.stage.image(image), {.at = {screenCentre.x, y}, .scale = 0.5});
  // Overrides the vertical part of the 0.5 scale given above, which squeezes the picture slightly.
  layer->yScale = 0.47;
  return layer;
}

/// Builds the room, and finds the hiding places behind its desks.
std::array<OfficeBoss::Slot, 8> createRoom(Game& game) {
  // The groups do the hiding. Far cards share the back group with the room, behind the rear desks;
  // near cards share the actor group with the rear desks, behind the front ones. Moving a desk to
  // another group would uncover its cards.
  const Layers& layers = game.layers;
  addScenery(game, layers.backGroup, "officeBG.png", screenCentre.y);
  const Handle<> deskBack =
      addScenery(game, layers.actorGroup, "desklayerRear.png", screenCentre.y);
  const Handle<> deskFront =
      addScenery(game, layers.frontGroup, "desklayerFront.png", screenHeight / 1.4);

  constexpr double nearScale = globScale * 0.25;
  const auto near = [&](double x) {
    return OfficeBoss::Slot{{x, deskFront->y}, nearScale, layers.actorGroup};
  };
  // `deskHeights` shifts the slot from the middle of the rear desks, in heights of their picture.
  // As y grows downwards, 1/5 of a 200 high picture is 40 lower, and a negative value is higher.
  const auto far = [&](double x, double deskHeights) {
    return OfficeBoss::Slot{
        {x, deskBack->y + deskHeights * deskBack->height()}, nearScale * 0.7, layers.backGroup};
  };
  return {near(screenWidth / 8),           near(screenWidth / 2.3),
          near(screenWidth / 1.3),         far(screenWidth / 4, 1.0 / 5),
          far(screenWidth / 2.2, 1.0 / 5), far(screenWidth / 1.5, 1.0 / 5),
          far(screenWidth / 10, -1.0 / 3), far(screenWidth * 9 / 10, -1.0 / 3)};
}

void onOfficeTouch(OfficeBoss& boss, Object& tapped, Point finger) {
  Game& game = boss.game;
  int points = 1;
  if (typeOf(tapped) == Type::bulletBomb) {
    points = -5;
    boss.effects.explode(tapped.position());
  } else if (typeOf(tapped) == Type::cardEnemy) {
    points = -1;
    boss.effects.bleed(tapped.position());
    boss.lowHealthIm->isVisible = true;
    game.stage.after(200ms, [flash = boss.lowHealthIm] { flash->isVisible = false; });
  } else {
    payCoins(game, game.engine.screen(), 5, finger);
  }
  // The score stops at zero: with 3 points, tapping a bomb gives max(3 - 5, 0) = 0.
  boss.noGoodCardKilled = std::max(boss.noGoodCardKilled + points, 0);
  tapped.remove();
}

void makeTappable(OfficeBoss& boss, Object& object) {
  // std::bind_front copies its arguments, so std::ref is needed for taps to reach this stage's
  // score.
  onTap(boss.game, object, std::bind_front(onOfficeTouch, std::ref(boss)));
}

/// One from each side. That from the left is a decoy, which takes no tap.
void throwBombs(OfficeBoss& boss) {
  Game& game = boss.game;
  makeTappable(boss, throwBomb(game, game.engine.random.pick(boss.bombs), fromTheRight));
  throwBomb(game, game.engine.random.pick(boss.bombs), {-20, screenWidth});
}

/// Once risen, a card stays a moment and goes.
void removeOfficeCardLater(Game& game, Object& card) {
  // Captures a handle, not the reference, as the callback runs long after this function has
  // returned.
  game.stage.after(stayTime, [card = Handle<>(card)] { card->remove(); });
}

void raiseCard(OfficeBoss& boss, const OfficeBoss::Slot& slot, bool isVillain) {
  Game& game = boss.game;
  const Image& picture = game.engine.random.pick(isVillain ? boss.villains : boss.friends);
  const auto card =
      game.stage.add<Actor>(slot.group, picture, {.at = slot.at, .scale = slot.scale});
  card->type = isVillain ? Type::cardFriend : Type::cardEnemy;
  makeTappable(boss, card);
  // The card climbs 10/11 of its height, so one 110 high rises by 100 and keeps its foot behind
  // the desk.
  game.stage.transition(card,
                        {.time = riseTime,
                         .y = card->y - card->height() / 1.1,
                         .onComplete = std::bind_front(removeOfficeCardLater, std::ref(game))});
}

/// All villains or all friends. Waves grow by one card every 16.7 s, up to four.
void raiseWave(OfficeBoss& boss) {
  Random& random = boss.game.engine.random;
  // This is the upper limit, and the wave's size is drawn from 1 up to it. At 40 s it is 1.2 * 40
  // / 20 = 2.4, cut to 2, plus 1 = 3; from 50 s on it stays at 4.
  const int maxNoEnemy = std::min(static_cast<int>(1.2 * boss.game.stageTime() / 20s) + 1, 4);
  const bool isVillain = random(1, 2) == 1;
  const OfficeBoss::Slot* taken = nullptr;
  for (int left = random(1, maxNoEnemy); left > 0; --left) {
    const OfficeBoss::Slot* slot = &random.pick(boss.slots);
    if (slot == taken) {
      slot = &random.pick(boss.slots);  // One more try: two cards seldom share a slot, but may.
    } else {
      taken = slot;
    }
    raiseCard(boss, *slot, isVillain);
  }
}

void updateOfficeBoss(OfficeBoss& boss) {
  Game& game = boss.game;
  if (countDown(game)) {
    // Exactly 30 points win, 29 do not.
    if (boss.noGoodCardKilled >= OfficeBoss::pointsToWin) {
      winStage(game);
    } else {
      game.hero.dudeHealth = -1;
    }
  }
  boss.noGoodCardKilledDisplay->setText(std::to_string(boss.noGoodCardKilled));
  if (takeShrinkingTurn(game, game.special.bossTimeLastFire, 1.5)) throwBombs(boss);
  if (takeTurnAfter(game, game.special.bossTimeLastCard, waveGap)) raiseWave(boss);
}

}  // namespace

OfficeBoss::OfficeBoss(Game& playedIn)
    : game(playedIn),
      effects(game),
      villains(loadImages(game, {"bat2.png", "farmer2.png", "mummy.png", "egyptian2.png"})),
      friends(loadImages(game, {"fish1PC.png", "fish2PC.png", "cactusPC.png", "cactus2PC.png"})),
      bombs(loadImages(game, {"bomb.png", "bomb2.png", "bomb3.png"})),
      slots(createRoom(game)),
      lowHealthIm(game.stage.add(game.layers.topGroup, game.stage.image("lowHealthIm.png"),
                                 {.at = screenCentre, .isVisible = false})),
      noGoodCardKilledDisplay(addLedText(game, game.stage, "0")) {
  // Tapped villains pay through payCoins, which needs this sheet.
  holdSheet(game, spinningCoin);
  lowHealthIm->stretchTo(screenSize);
  // Placed once, by the width of the starting 0; later scores do not move it.
  noGoodCardKilledDisplay->x = 0.6 * noGoodCardKilledDisplay->width();
  showCountDown(game);
}

void OfficeBoss::addListeners(Scope& listeners) {
  listeners.onTouch(TapEffects::flashOnMiss, effects);
  listeners.onFrame(updateOfficeBoss, *this);
}

std::unique_ptr<Stage> createOfficeBoss(Game& game) {
  return std::make_unique<OfficeBoss>(game);
}

}  // namespace tumbra
