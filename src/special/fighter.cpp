/*
 * Builds the hero of the flying stages and turns touches into its height, its aim and its shots.
 * Steering just stores `flyTarget`; a stage's frame handler must pass that height to `holdAt` or
 * `hoverAt`, which carry the flames and, for the jet pack, the gun along. Aiming likewise changes
 * the game's `aim`, which `pointGun` and `fireSpread` read later.
 */
#include "special/fighter.hpp"

#include <algorithm>

#include "animation/sprite_set.hpp"
#include "combat/aiming.hpp"
#include "special/contacts.hpp"

namespace tumbra {
namespace {

SpriteSet createJetpackSet(Game& game) {
  return createSpriteSet(game,
                         {game.hero.isKurt ? "dudeFight" : "janeFight", "breathing", 24, 600ms});
}

Handle<> addGunPart(Game& game, std::string_view image) {
  const Handle<> part = game.stage.add(game.layers.frontGroup, game.stage.image(image),
                                       {.scale = globScale * spriteScale});
  turnToAim(game, part);
  return part;
}

/// A finger at or left of this x steers the hero; one further right does not.
double steeringEdgeOf(const Fighter& fighter) {
  // Shared by the touch handler and the keys' strip, so a finger slid by the keys stays where
  // steering accepts it.
  return fighter.initX + 20;
}

}  // namespace

// `initX` needs the actor's width, so `dudeFight` must stay declared before it. For a width of 60,
// `widths` 3 gives x = 180, and -2 gives `screenWidth` - 120.
Fighter::Fighter(Game& playedIn, const Look& look, double scale, double widths, BodyOptions shape)
    : game(playedIn),
      dudeFight(game.stage.add<Actor>(game.layers.actorGroup, look, {.scale = scale})),
      initX(widths * dudeFight->width() + (widths < 0 ? screenWidth : 0)) {
  dudeFight->moveTo({initX, game.special.flyTarget});
  dudeFight->type = Type::player;
  dudeFight->onCollision = contactRules(game);
  shape.density = 1;
  shape.friction = 20;
  shape.bounce = 0;
  shape.filter = dudeFilter;
  // Keeps collisions from tilting the hero.
  shape.isFixedRotation = true;
  game.engine.physics.addBody(dudeFight, shape);
}

Handle<> Fighter::addJet(const Animation& animation, const Placement& placement) {
  const Handle<> flame =
      game.stage.add(game.layers.backGroup, createSpriteSet(game, animation), placement);
  // The flame was added with its offset taken as a position, so it is moved to its real place
  // here. Recording the offset lets `holdAt` keep it there.
  flame->moveTo(dudeFight->position() + placement.at);
  jets.push_back({flame, placement.at});
  return flame;
}

void Fighter::holdAt(double y) const {
  // Sets x along with y, which undoes any sideways push from a collision.
  dudeFight->moveTo({initX, y});
  for (const auto& [flame, offset] : jets) flame->moveTo(dudeFight->position() + offset);
}

JetpackHero::JetpackHero(Game& playedIn)
    : Fighter(playedIn, createJetpackSet(playedIn), globScale, 3, {.shapes = {box(20, 50)}}),
      flame(addJet({"jetFlame", "flaming", 6, 100ms}, {.at = {-7, 5}, .scale = globScale})),
      weaponBoss(addGunPart(game, "weapon1_c.png")),
      rightArm(addGunPart(game, game.hero.isKurt ? "kurtarm_c.png" : "janeArm_c.png")) {
  // The gun and the arm were added without a position; this puts them on the shoulder before the
  // first frame.
  hoverAt(dudeFight->y);
}

void JetpackHero::hoverAt(double y) const {
  holdAt(y);
  // The shoulder lies above the centre by the height divided by 3.4, so 20 up for a hero 68 high.
  const Point shoulder{initX, y - dudeFight->height() / 3.4};
  weaponBoss->moveTo(shoulder);
  rightArm->moveTo(shoulder);
}

Point JetpackHero::pointGun() const {
  turnToAim(game, weaponBoss);
  turnToAim(game, rightArm);
  // The muzzle sits 32 right of and 10 below the gun's own position when the tilt is zero. Turning
  // that offset by the tilt keeps it on the barrel.
  return weaponBoss->position() + turned({32, 10}, aimTilt(game.aim));
}

ShotKind createHerosShot(Game& game, CollisionHandler onCollision) {
  return {.look = game.stage.image("bullet3.png"),
          .scale = globScale,
          .power = 5,
          .shape = box(10, 4),
          .isHerosOwn = true,
          .onCollision = std::move(onCollision)};
}

void fireSpread(const Fighter& fighter, const ShotKind& kind, Point muzzle, int count) {
  Game& game = fighter.game;
  // The aimed point is worked out once, and each shot shifts just its height, so the fan opens
  // towards the target. Shots are numbered from 1, and all are drawn at the same tilt.
  const Point target = aimedTarget(game.aim, fighter.dudeFight->position(), muzzle);
  for (int number = 1; number <= count; ++number) {
    fire(game, game.layers.frontGroup, kind, muzzle, target + Point{0, spreadOffset(number)},
         1000ms)
        ->rotation = aimTilt(game.aim);
  }
}

void onBossAimTouch(Fighter& fighter, const Touch& touch) {
  aimFrom(fighter.game.aim, touch, fighter.dudeFight->position());
}

void onBossFlyTouch(Fighter& fighter, const Touch& touch) {
  if (touch.at.x <= steeringEdgeOf(fighter)) steer(fighter.game, touch);
}

// Starts with the full height of the screen and narrows it by the HUD parts that are shown and
// share some x with the hero. A part centred in the upper half lowers the top: at y = 10 and 20
// high, it moves the top to 30. Any other part raises the bottom to its own upper edge.
SteeringStrip keysStrip(const Fighter& fighter, double left, double right) {
  const Hud& hud = fighter.game.hud;
  const Rect hero = fighter.dudeFight->shownArea();
  double top = 0;
  double bottom = screenHeight;
  for (const Handle<>& part :
       {hud.coinDisplay, hud.coinFace, hud.isDoubleCoinActiveImage, hud.redcross, hud.damageBar,
        hud.healthBar, hud.dudeHealthText, hud.xpMaxBar, hud.xpBar, hud.xpDisplayText,
        hud.scoreDisplay, hud.dudeLevelText}) {
    const Rect area = part->shownArea();
    if (!part->isShown() || area.x > hero.x + hero.width || area.x + area.width < hero.x) continue;
    if (area.centre().y < screenCentre.y) {
      top = std::max(top, area.y + area.height);
    } else {
      bottom = std::min(bottom, area.y);
    }
  }
  return {.area = {left, top, right - left, bottom - top}, .steered = fighter.dudeFight};
}

SteeringStrip bossFlyStrip(const Fighter& fighter) {
  return keysStrip(fighter, 0, steeringEdgeOf(fighter));
}

void steer(Game& game, const Touch& touch) {
  if (touch.phase != Phase::ended) game.special.flyTarget = touch.at.y;
}

}  // namespace tumbra
