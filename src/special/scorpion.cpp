/*
 * Runs a duel with a scorpion that hops between five flying carpets, while the hero rises by a
 * button and shoots where the player aims. One frame step fires for both sides and releases flyers
 * from the stinger; the other lifts the hero, swings the tail and moves the scorpion. Hits on the
 * stinger or the body end in one function, which lowers the body's health, shrinks the bar and
 * wins the stage; no countdown does so here. The swing's angle and the clocks are shared by the
 * steps, and a stinger hit shifts one of those clocks.
 */
#include "special/scorpion.hpp"

#include <algorithm>

#include "animation/effects.hpp"
#include "combat/aiming.hpp"
#include "combat/damage.hpp"
#include "combat/hero.hpp"
#include "game/rules.hpp"
#include "special/contacts.hpp"
#include "special/props.hpp"
#include "special/timing.hpp"

namespace tumbra {
namespace {

constexpr double partScale = 0.25;
constexpr Size healthBarSize{screenWidth / 45, screenHeight / 1.2};

/// From the lowest carpet, in carpets' widths and heights.
constexpr std::array<Point, 5> carpetPlaces{{{0, 0}, {0, -2}, {0, -4}, {-1, -1}, {-1, -3}}};
// A place of {-1, -3} with a carpet 100 wide and 30 high gives {400 - 100, 240 - 90} = {300, 150}.
constexpr Point lowestCarpet{400, 240};

void woundScorpion(ScorpionBoss& boss, Shot& shot, double damage) {
  double& health = boss.scorpionBody->health;
  // Tested before the health is lowered, and only while some is left, so the stage is won once.
  // With 10 left, a damage of 21 wins and leaves 0; a further shot that lands finds 0 and only
  // vanishes.
  if (health > 0 && health <= damage) winStage(boss.game);
  health = std::max(health - damage, 0.0);
  // The bar's height follows the share of health left, so half the health shows half the bar. The
  // floor of zero above keeps the size from turning negative.
  boss.scorpionRemainingHealthBar->setShapeSize(
      {healthBarSize.width, healthBarSize.height * health / ScorpionBoss::initHealth});
  shot.remove();
}

/// A hit on the stinger counts threefold, pays, and holds the next flyer back.
void hitStinger(ScorpionBoss& boss, Shot& shot) {
  Game& game = boss.game;
  const double damage = 3 * shot.power;
  payCoins(game, game.layers.frontGroup, 5, boss.scorpionBody->position());
  gainScore(game, boss.stinger->position(), damage);
  // Moves the flyers' clock forward, so their next turn comes 400 ms later. Hits add up: two of
  // them delay it by 800 ms. The fireballs have their own clock and are not held back.
  game.special.bossTimeLastShoot += 400ms;
  // Comes last because it removes the shot.
  woundScorpion(boss, shot, damage);
}

/// The contacts of the hero's shots.
void onCollisionFirstBoss(ScorpionBoss& boss, Object& self, const Collision& collision) {
  Shot& shot = *self.as<Shot>();
  Object& other = collision.other;
  switch (typeOf(other)) {
    case Type::tail: return hitStinger(boss, shot);
    case Type::scorpion:
      // The score is capped by the health that is left: a shot of power 7 against 4 earns 4. It
      // must be counted before woundScorpion lowers that health.
      gainScore(boss.game, other.position(), std::min(shot.power, boss.scorpionBody->health));
      return woundScorpion(boss, shot, shot.power);
    case Type::bigBullet:
      // A fireball scores no more than its own power. Shot and fireball then both vanish,
      // whichever is stronger.
      gainScore(boss.game, other.position(), std::min(shot.power, other.as<Shot>()->power));
      other.remove();
      return shot.remove();
    default: return onCollisionSecondBoss(boss.game, self, collision);
  }
}

// Places the four parts as a chain: the stinger from the carpet, the upper claw from the stinger,
// and the body and lower claw from the upper claw. Shifting an early link therefore shifts those
// after it.
void standOn(ScorpionBoss& boss, const Object& carpet) {
  const Size claw{boss.clawTop->width(), boss.clawTop->height()};
  Object& body = boss.scorpionBody;
  const Point stinger = carpet.position() - Point{5, 28};
  // With a claw 42 wide and 24 high, the upper claw goes 12 left of the stinger and 20 below it,
  // and the lower claw 14 right of the upper one and 24 below it.
  const Point clawTop = stinger + Point{-claw.width / 3.5, claw.height / 1.2};
  boss.stinger->jumpTo(stinger);
  boss.clawTop->jumpTo(clawTop);
  body.jumpTo(clawTop + Point{body.width() / 2.7, body.height() / 10});
  boss.clawBot->jumpTo(clawTop + Point{claw.width / 3, claw.height});
}

void createScorpion(ScorpionBoss& boss) {
  Game& game = boss.game;
  const auto addPart = [&](Object& group, std::string_view image) {
    return game.stage.add<Target>(group, game.stage.image(image), {.scale = partScale});
  };
  // Makes a part open to hits. As a kinematic sensor it reports contacts but is not pushed about
  // by them. The claws are not exposed, so shots do not meet them.
  const auto expose = [&](Actor& part, Type type, const Polygon& shape) {
    part.type = type;
    game.engine.physics.addBody(part, {.type = BodyType::kinematic,
                                       .shapes = {shape},
                                       .filter = airEnemyFilter,
                                       .isSensor = true});
  };

  // The root of the tail swings behind the carpet.
  boss.stinger = addPart(game.layers.backGroup, "stinger_c.png");
  // Fills the carpets in the order of `carpetPlaces`, so the first is the lowest.
  // hopToAnotherCarpet counts on the two lists matching.
  std::ranges::transform(carpetPlaces, boss.carpets.begin(), [&](Point place) {
    const Handle<> carpet = game.stage.add(game.layers.backGroup, game.stage.image("flyCarpet.png"),
                                           {.scale = globScale});
    carpet->moveTo(lowestCarpet + Point{place.x * carpet->width(), place.y * carpet->height()});
    return carpet;
  });
  boss.clawTop = addPart(game.layers.frontGroup, "claw.png");
  boss.scorpionBody = addPart(game.layers.frontGroup, "scorponbody.png");
  boss.clawBot = addPart(game.layers.frontGroup, "claw.png");
  boss.scorpionBody->health = ScorpionBoss::initHealth;
  // Needs the carpets and all four parts, so it cannot move further up.
  standOn(boss, boss.carpets.front());
  expose(boss.stinger, Type::tail, {{{-40, 5}, {-25, -5}, {-20, 5}, {-35, 15}}});
  expose(boss.scorpionBody, Type::scorpion, box(-20, -5, 16, 5));
}

Handle<> createHealthBar(Game& game) {
  const auto addBar = [&](Size size, Color color) {
    return game.stage.add(game.layers.frontGroup, Shape{size, 5},
                          {.at = {6, screenCentre.y}, .color = color});
  };
  // The frame is added first, so the red bar lies over it. Only the bar is returned, as the frame
  // keeps its size when health is lost.
  addBar({screenWidth / 40, healthBarSize.height}, barFrameColor);
  return addBar(healthBarSize, {255, 0, 0, 150});
}

void buttonHandlerFirstBoss(ScorpionBoss& boss, const ButtonEvent& event) {
  // A press starts the climb and any other phase ends it. While a menu is open the flag keeps its
  // last value.
  if (isNoMenuActive(boss.game)) boss.shouldFly = event.phase == ButtonPhase::press;
}

void createScorpionBossFlyButton(ScorpionBoss& boss) {
  Game& game = boss.game;
  const Handle<> button = addActionButton(game, game.layers.frontGroup, "here",
                                          std::bind_front(buttonHandlerFirstBoss, std::ref(boss)));
  button->y = screenHeight - button->height();
  game.hud.btnJump = button;
}

void fireBigBullet(ScorpionBoss& boss) {
  // The flight time follows from this speed and the distance, so a ball does not fly faster when
  // it has further to go: 375 units take 2 s.
  constexpr double unitsPerSecond = 187.5;
  Game& game = boss.game;
  const Object& hero = boss.hero.dudeFight;
  const Point from = boss.clawBot->position();
  const Point to{0, scatteredHeight(game, hero, hero.y)};
  const auto ball = game.stage.add<Shot>(game.layers.actorGroup, boss.bigBullet,
                                         {.at = from, .scale = globScale * 0.6});
  ball->type = Type::bigBullet;
  ball->power = 10;
  // It passes for a ground enemy, so that the hero's shots meet it.
  game.engine.physics.addBody(ball, {.radius = 14, .filter = groundEnemyFilter, .isBullet = true});
  game.stage.transition(ball, {.time = flightTime(from, to, unitsPerSecond),
                               .x = to.x,
                               .y = to.y,
                               .onComplete = removeObject});
}

void updateScorpionBossAttack(ScorpionBoss& boss) {
  Game& game = boss.game;
  if (takeTurnAfter(game, game.special.bossTimeLastShoot, bossShootSpeed)) {
    // The tip is given for an unturned stinger, from its centre: {10 - 30, 20} = {-20, 20} for one
    // 60 wide. It is then turned by `tailRVal`, the angle at which the current swing ends.
    const Point tip{10 - boss.stinger->width() / 2, 20};
    boss.flyers.release(boss.stinger->position() + turned(tip, boss.tailRVal));
  }
  if (takeTurnAfter(game, game.special.bossTimeLastShoot2, bossShootSpeed)) fireBigBullet(boss);
  if (takeAimedTurn(game)) fireSpread(boss.hero, boss.shot, boss.hero.pointGun(), 1);
  boss.flyers.attack();
}

/// The jet cuts out near the top of the screen, so a held button makes the hero hover there.
void liftHero(ScorpionBoss& boss) {
  Object& dude = boss.hero.dudeFight;
  // As y grows downwards, a hero 60 high climbs only while his y is above 60. The flame shows just
  // as long.
  const bool isClimbing = boss.shouldFly && dude.y > dude.height();
  boss.hero.hoverAt(dude.y);
  boss.hero.flame->isVisible = isClimbing;
  if (isClimbing) dude.body.setLinearVelocity({0, -150});
}

void hopToAnotherCarpet(ScorpionBoss& boss) {
  Game& game = boss.game;
  // Reads the body's position at the moment of the call. The dark smoke must therefore come before
  // standOn, to mark the old place, and the white smoke after it, to mark the new one.
  const auto puff = [&](const SpriteSet& smoke) {
    playEffect(game, game.layers.frontGroup, smoke, boss.scorpionBody->position(), globScale);
  };
  int& carpet = game.special.scorpionCarpetIdx;
  // Draws among the four other carpets by leaving out the current one. From carpet 3, draws of 1
  // and 2 stand, while 3 and 4 become 4 and 5. It never lands on the same carpet, provided the
  // stored number is from 1 to 5.
  const int another = game.engine.random(1, carpetPlaces.size() - 1);
  carpet = another < carpet ? another : another + 1;
  puff(boss.darkSmoke);
  // The stored number counts from 1, the array from 0.
  standOn(boss, boss.carpets[carpet - 1]);
  puff(boss.whiteSmoke);
}

void updateScorpionBoss(ScorpionBoss& boss) {
  Game& game = boss.game;
  liftHero(boss);
  if (takeTurnAfter(game, game.special.timeLastStingerSwing, 500ms, 0ms)) {
    // Kept in the stage because the attack step needs it to find the stinger's tip. The swing
    // takes 400 ms and so is over before the next one, 500 ms after it began.
    boss.tailRVal = game.engine.random(0, 100);
    game.stage.transition(boss.stinger, {.time = 400ms, .rotation = boss.tailRVal});
  }
  if (takeTurnAfter(game, game.special.timeLastScorpionJump, 2s, 0ms)) hopToAnotherCarpet(boss);
  boss.flyers.update();
}

}  // namespace

// The flyers hold on to the hero's figure, so the hero must stay declared before them. The shot's
// collision rule keeps a reference to this stage, which must therefore not move in memory while
// shots can land.
ScorpionBoss::ScorpionBoss(Game& playedIn)
    : game(playedIn),
      background(game.stage.add(game.layers.backGroup, game.stage.image("level1stage6.png"),
                                {.at = screenCentre, .scale = globScale})),
      hero(game),
      flyers(game, hero.dudeFight, Flyers::frail, game.layers.actorGroup),
      shot(createHerosShot(game, std::bind_front(onCollisionFirstBoss, std::ref(*this)))),
      bigBullet(createSpriteSet(game, electricBall)),
      darkSmoke(createSpriteSet(game, {"smoke_puff", "smoke", 10, 100ms, Loop::once})),
      whiteSmoke(createSpriteSet(game, {"whiteSmoke", "smoke2", 10, 100ms, Loop::once})) {
  holdSheet(game, spinningCoin);
  createGround(game, floorCorner);
  hero.hoverAt(screenHeight - 20 - hero.dudeFight->height());
  createScorpion(*this);
  scorpionRemainingHealthBar = createHealthBar(game);
  createScorpionBossFlyButton(*this);
}

void ScorpionBoss::addListeners(Scope& listeners) {
  listeners.onTouch<Fighter>(onBossAimTouch, hero);
  listeners.onFrame(updateScorpionBossAttack, *this);
  listeners.onFrame(updateScorpionBoss, *this);
}

std::unique_ptr<Stage> createScorpionBoss(Game& game) {
  return std::make_unique<ScorpionBoss>(game);
}

}  // namespace tumbra
