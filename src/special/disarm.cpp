#include "special/disarm.hpp"

#include <algorithm>

#include "animation/sprite_set.hpp"
#include "special/taps.hpp"
#include "special/timing.hpp"

namespace tumbra {
namespace {

constexpr std::array<Color, 10> colors{{
    {255, 0, 0},
    {255, 255, 128},
    {0, 128, 255},
    {255, 0, 255},
    {255, 255, 255},
    {128, 64, 64},
    {255, 128, 64},
    {128, 0, 255},
    {0, 255, 255},
    {0, 0, 255},
}};

/// How the four columns, or the four rows, lie and move.
struct StripLayout {
  int count;  ///< Enough for the window never to run short of cards.
  double side;
  Point first;    ///< The centre of the first strip's first card.
  Point pitch;    ///< From one card to the next, which is also one step.
  Point spacing;  ///< From one strip to the next.
  Rect window;    ///< A card shows while its centre is in here.
  Millis moveInterval;
};

constexpr StripLayout columns{.count = 120,
                              .side = 25,
                              .first = {86.5, 23.5},
                              .pitch = {0, 28},
                              .spacing = {28, 0},
                              .window = {0, 100, screenWidth, 160},
                              .moveInterval = 5s};
constexpr StripLayout rows{.count = 320,
                           .side = 35,
                           .first = {-362.5, 97.5},
                           .pitch = {40, 0},
                           .spacing = {0, 52},
                           .window = {220, 0, 230, screenHeight},
                           .moveInterval = 2s};

constexpr double countDownShare = 0.2;  ///< Puts it in the socket on the board.
constexpr Point firstCodeCard{86.5, 72.5};
constexpr Point firstSlot{286.5, 62.5};
constexpr std::array<Point, 3> lightPlaces{{{129, 272}, {166, 272}, {204, 272}}};

/// The way each strip steps: -1 is up or left. The board grows more confusing as time runs out.
std::array<int, 4> directionsAt(Millis time) {
  if (time > 90s) return {1, -1, 1, -1};
  if (time > 60s) return {-1, -1, 1, 1};
  return {-1, -1, -1, -1};
}

Handle<> addCard(Game& game, Object& group, double side, Point at, Color color) {
  return game.stage.add(group, Shape{{side, side}}, {.at = at, .color = color});
}

CardStrip createStrip(Game& game, const StripLayout& layout, int index) {
  CardStrip strip{.group = game.stage.add(game.layers.actorGroup)};
  for (int i = 0; i < layout.count; ++i) {
    const Point at = layout.first + layout.spacing * index + layout.pitch * i;
    strip.cards.push_back(
        addCard(game, strip.group, layout.side, at, game.engine.random.pick(colors)));
  }
  return strip;
}

void stepStrip(Game& game, const CardStrip& strip, const StripLayout& layout, int direction) {
  const Point to = strip.group->position() + layout.pitch * direction;
  game.stage.transition(strip.group, {.time = 1000ms, .x = to.x, .y = to.y});
}

void clipStrip(const CardStrip& strip, const StripLayout& layout) {
  for (const Handle<>& card : strip.cards) {
    card->isVisible = layout.window.contains(strip.group->position() + card->position());
  }
}

void clipDisarmCards(DisarmBoss& boss) {
  for (const CardStrip& column : boss.leftCard) clipStrip(column, columns);
  for (const CardStrip& row : boss.rightCard) clipStrip(row, rows);
}

/// Ends an attempt: a match lights a light, and anything else puts the last one out.
void endAttempt(DisarmBoss& boss, bool isMatch) {
  boss.lastSelectedCard = 0;
  if (isMatch) {
    boss.circleGreen[boss.lightsLit++]->isVisible = true;
  } else if (boss.lightsLit > 0) {
    boss.circleGreen[--boss.lightsLit]->isVisible = false;
  }
  if (boss.lightsLit == DisarmBoss::codesToWin) {
    boss.game.engine.print("you won");
    winStage(boss.game);
  }
}

void onDisarmTouch(DisarmBoss& boss, Object& card, Point /*finger*/) {
  if (!DisarmBoss::isInReach(card)) return;
  boss.selCard[boss.lastSelectedCard++]->color = card.color;
  if (boss.lastSelectedCard < DisarmBoss::codeLength) return;
  const auto colorOf = [](const Handle<>& square) { return square->color; };
  endAttempt(boss, std::ranges::equal(boss.selCard, boss.matchCard, {}, colorOf, colorOf));
}

/// Every touch of a card also tells the console whether the game was finished in this run.
void listenTo(DisarmBoss& boss, Object& card) {
  onTap(boss.game, card, std::bind_front(onDisarmTouch, std::ref(boss)));
  card.onTouch = [&game = boss.game, pick = std::move(card.onTouch)](Object& self,
                                                                     const Touch& touch) {
    game.engine.print(game.isGameCompleted ? "true" : "false");
    pick(self, touch);
  };
}

void showCode(DisarmBoss& boss) {
  for (int i = 0; i < DisarmBoss::codeLength; ++i) {
    const CardStrip& column = boss.leftCard[i];
    boss.matchCard[i]->color = column.cards[column.currentCardIdx - 1]->color;
  }
}

/// The new code holds from the moment its cards begin to slide into the code row.
void changeCode(DisarmBoss& boss) {
  const std::array directions = directionsAt(boss.game.stageTime());
  for (int i = 0; i < DisarmBoss::codeLength; ++i) {
    stepStrip(boss.game, boss.leftCard[i], columns, directions[i]);
    boss.leftCard[i].currentCardIdx -= directions[i];
    boss.selCard[i]->color = black;
  }
  showCode(boss);
  if (boss.lastSelectedCard > 0) endAttempt(boss, false);
}

void updateDisarmBoss(DisarmBoss& boss) {
  Game& game = boss.game;
  if (countDown(game)) {
    game.engine.print("EXPLOSION!!!");
    setOffBomb(game);
  }
  alignCountDown(game, countDownShare);
  boss.redArrow->x = boss.selCard[boss.lastSelectedCard]->x;
  if (takeTurnAfter(game, boss.timeLastColumnStep, columns.moveInterval, 0ms)) changeCode(boss);
  if (takeTurnAfter(game, boss.timeLastRowStep, rows.moveInterval, 0ms)) {
    const std::array directions = directionsAt(game.stageTime());
    for (std::size_t i = 0; i < boss.rightCard.size(); ++i) {
      stepStrip(game, boss.rightCard[i], rows, directions[i]);
    }
  }
}

}  // namespace

DisarmBoss::DisarmBoss(Game& playedIn)
    : game(playedIn), timeLastColumnStep(game.now()), timeLastRowStep(game.now()) {
  // The cards lie between these two pictures, and show through the windows of the front one.
  Object& front = game.layers.frontGroup;
  const Placement board{.at = {screenCentre.x, 140}, .scale = globScale * 0.35};
  game.stage.add(game.layers.backGroup, game.stage.image("Signals.png"), board);
  game.stage.add(front, game.stage.image("level5stage5b.png"), board);

  for (int i = 0; i < codeLength; ++i) {
    leftCard[i] = createStrip(game, columns, i);
    rightCard[i] = createStrip(game, rows, i);
    for (const Handle<>& card : rightCard[i].cards) listenTo(*this, card);
    matchCard[i] = addCard(game, front, columns.side, firstCodeCard + columns.spacing * i, black);
    selCard[i] = addCard(game, front, columns.side, firstSlot + columns.spacing * i, black);
  }
  std::ranges::transform(lightPlaces, circleGreen.begin(), [&](Point at) {
    return game.stage.add(front, circle(6), {.at = at, .color = {92, 255, 0}, .isVisible = false});
  });
  redArrow = game.stage.add(front, createSpriteSet(game, {"redArrow", "redArrow", 11, 100ms}),
                            {.at = {firstSlot.x, 30}, .scale = globScale * 0.5});
  showCode(*this);
  clipDisarmCards(*this);
  showCountDown(game);
  alignCountDown(game, countDownShare);
}

void DisarmBoss::addListeners(Scope& listeners) {
  listeners.onFrame(updateDisarmBoss, *this);
  listeners.onFrame(clipDisarmCards, *this);
}

bool DisarmBoss::isInReach(const Object& card) {
  const double x = card.screenPose().x;
  return x > 237 && x < 420;
}

std::unique_ptr<Stage> createDisarmBoss(Game& game) {
  return std::make_unique<DisarmBoss>(game);
}

}  // namespace tumbra
