/*
 * Builds the hero's pictures, body and buttons, and switches the hero between being on foot,
 * rolling and riding. The standing picture, arm and weapon are shown and hidden as one, while the
 * roll and the mount are separate objects that take their place. Button presses lead to a jump, a
 * dismount or a roll, and the callbacks of transitions finish the last two. The hero must be
 * created before the weapon, which is placed by his position and height, and the weapon before the
 * right arm, which copies its position.
 */
#include "combat/hero.hpp"

#include "animation/preload.hpp"
#include "animation/sprite_set.hpp"
#include "combat/aiming.hpp"
#include "combat/collision.hpp"
#include "game/rules.hpp"

namespace tumbra {
namespace {

// Both the length of the roll and the shortest time between two rolls by button, so that a press
// cannot restart a roll in progress.
constexpr Millis rollTime = 500ms;

struct Ride {
  Handle<> Mounts::*mount;
  Point offset;  ///< From the hero's home.
  double weaponHeight;
};

// Levels 2 and 4 have mounts of their own; every other level gets the camel. The negative heights
// lift the mount and weapon, since y grows downwards.
Ride rideOf(const Game& game) {
  switch (game.progress.current.level) {
    case 2: return {&Mounts::rhino, {0, -30}, -25};
    case 4: return {&Mounts::bike, {-10, -10}, 0};
    default: return {&Mounts::camel, {0, -35}, -25};
  }
}

void showOnFoot(Combat& combat, bool isShown) {
  combat.dude->isVisible = combat.rightArm->isVisible = combat.weapon->isVisible = isShown;
}

/// The footing is left to the contacts: a hero who jumped out of the roll is not on the ground.
void endRoll(Combat& combat) {
  combat.dudeRoll->isVisible = false;
  combat.dudeRoll->rotation = 0;
  combat.dude->jumpTo({combat.dudeInit.x, combat.dude->y});
  // The hero may have mounted during the roll, and then the standing picture has to stay hidden
  // behind the ride.
  showOnFoot(combat, !combat.isDudeRiding);
}

void finishDismount(Combat& combat) {
  combat.dudeRiding->isVisible = false;
  combat.game.hud.btnJump->isVisible = true;
}

/// The mount runs off to the left as it fades.
void dismount(Combat& combat) {
  // Cleared before the fade begins, so that the next press of the button is a real jump and not a
  // second dismount.
  combat.isDudeRiding = false;
  showOnFoot(combat, true);
  combat.weaponRide->isVisible = false;
  // The transition is kept so that ride() can cancel it when the hero mounts again within the
  // second.
  combat.dismount = combat.game.stage.transition(
      combat.dudeRiding,
      {.time = 1000ms, .x = 1, .y = combat.dude->y, .alpha = 0, .onComplete = [&combat](Object&) {
         finishDismount(combat);
       }});
}

// Acts on the press alone, not on the release, and only for the button that belongs to the current
// action mode.
void buttonHandler(Combat& combat, const ButtonEvent& event) {
  if (event.phase != ButtonPhase::press || !isNoMenuActive(combat.game)) return;
  if (event.id == "jump" && combat.isJumpMode) jumpDude(combat);
  if (event.id == "roll" && !combat.isJumpMode &&
      combat.game.now() - combat.timeLastRoll > rollTime) {
    startRoll(combat);
  }
}

Handle<> createHeldPart(Combat& combat, Object& group, Name image, Point at) {
  Game& game = combat.game;
  const Handle<> part =
      game.stage.add(group, game.stage.image(image), {.at = at, .scale = spriteScale});
  turnToAim(game, part);
  return part;
}

}  // namespace

Handle<Button> addActionButton(Game& game, Object& group, const char* id, ButtonHandler handler) {
  const Handle<Button> button =
      game.stage.addButton(group, {"button1.png", "button2.png", id, std::move(handler)});
  button->isActionButton = true;
  button->x = button->width() / 2;
  return button;
}

// The handlers hold `combat` by reference, so it must outlive both buttons.
void createActionButtons(Combat& combat) {
  Game& game = combat.game;
  const auto create = [&](const char* id) {
    return addActionButton(game, game.engine.screen(), id,
                           std::bind_front(buttonHandler, std::ref(combat)));
  };
  game.hud.btnJump = create("jump");
  game.hud.btnJump->y = screenHeight - 30;
  combat.btnRoll = create("roll");
  combat.btnRoll->y = screenHeight - 0.8 * combat.btnRoll->height();
}

void createDude(Combat& combat, const DudeRow& row) {
  Game& game = combat.game;
  const auto dude = combat.dude = game.stage.add<Dude>(
      game.layers.actorGroup, createSpriteSet(game, {row.body_sprite, "running", 24, 100ms}),
      {.scale = spriteScale});
  // Half the height above the baseline puts the feet of the centred picture on it. This home is
  // also where rolls end and where the mount is placed.
  combat.dudeInit = {screenWidth / 4, baseline - dude->height() / 2};
  combat.beforeJumpHeight = combat.dudeInit.y;
  dude->moveTo(combat.dudeInit);
  dude->type = Type::player;
  dude->onCollision = collisionHandler(combat);
  game.engine.physics.addBody(dude, {.shapes = {heroShape},
                                     .density = 1,
                                     .friction = 2,
                                     .bounce = 0,
                                     .filter = dudeFilter,
                                     .isFixedRotation = true});
  // The roll is a picture without a body. The hero's own body stays with `dude`, hidden or not,
  // and so endRoll can take the height from there.
  combat.dudeRoll =
      game.stage.add(game.layers.actorGroup, game.stage.image(row.roll), {.isVisible = false});
}

void createWeapon(Combat& combat, const DudeRow& row) {
  Game& game = combat.game;
  const Ride ride = rideOf(game);
  combat.weapon = createHeldPart(combat, game.layers.actorGroup, row.weapon, {});
  placeWeapon(combat);
  combat.weaponRide = createHeldPart(combat, game.layers.frontGroup, row.weaponRide,
                                     combat.dudeInit + Point{5, ride.weaponHeight});
  combat.weaponRide->isVisible = false;

  const RidingSprites& sprites = game.preloaded.ridingSprites;
  // The hero chooses the set of mounts and the level chooses the member: on level 2, Kurt gets
  // `sprites.kurt.rhino`.
  combat.dudeRiding = (game.hero.isKurt ? sprites.kurt : sprites.jane).*ride.mount;
  preloadSheet(game, combat.dudeRiding);
}

void createRightArm(Combat& combat, const DudeRow& row) {
  combat.rightArm = createHeldPart(combat, combat.game.layers.actorGroup, row.rightArm,
                                   combat.weapon->position());
}

void jumpDude(Combat& combat) {
  if (combat.isDudeRiding) return dismount(combat);
  Dude& dude = combat.dude;
  // Refused only when all three hold: no ground, no platform and some vertical speed. At the very
  // top of a jump the speed is zero, so another jump is accepted there.
  if (!dude.onGround && !dude.onPlatform && dude.yVelocity != 0) return;
  combat.beforeJumpHeight = dude.y;
  dude.body.applyLinearImpulse({0, -15});
}

void startRoll(Combat& combat) {
  const Dude& dude = combat.dude;
  if (combat.isDudeRiding || !dude.onGround || combat.dudeRoll->isVisible) return;
  showOnFoot(combat, false);
  combat.timeLastRoll = combat.game.now();
  combat.dudeRoll->isVisible = true;
  combat.dudeRoll->jumpTo(dude.position() + Point{10, 0});
  combat.game.stage.transition(
      combat.dudeRoll,
      {.time = rollTime, .rotation = 360, .onComplete = [&combat](Object&) { endRoll(combat); }});
}

void returnDudeToStart(Combat& combat) {
  // Started anew by every timer, the move would never arrive.
  if (!combat.returnToStart.isPending()) {
    combat.returnToStart =
        combat.game.stage.transition(combat.dude, {.time = 500ms, .x = combat.dudeInit.x});
  }
  // More than 5 units above home counts as still in the air, and the footing is left alone. With a
  // home at 250, a hero at 244 is airborne and one at 246 has landed.
  if (combat.dude->y < combat.dudeInit.y - 5) return;
  showActionButtons(combat);
  combat.dude->onGround = true;
  combat.dude->onPlatform = false;
}

void showActionButtons(Combat& combat) {
  combat.game.hud.btnJump->isVisible = combat.isJumpMode;
  combat.btnRoll->isVisible = !combat.isJumpMode;
}

void placeWeapon(Combat& combat) {
  // A quarter of the height above the centre and slightly to the right: for a hero 80 high, 20 up
  // and 2 across.
  const Point shoulder = combat.dude->position() + Point{0.025, -0.25} * combat.dude->height();
  combat.weapon->moveTo(shoulder);
  combat.rightArm->moveTo(shoulder);
}

void onAimTouch(Combat& combat, const Touch& touch) {
  Game& game = combat.game;
  // The finger that started the stage may still be on the screen.
  if (game.stageTime() < 500ms) {
    game.aim.isAiming = false;
  } else {
    aimFrom(game.aim, touch, combat.weapon->position());
  }
}

void ride(Combat& combat) {
  // A fade still running from the last dismount would go on moving the mount and hide it at its
  // end, so it has to stop first.
  combat.dismount.cancel();
  combat.isDudeRiding = true;
  showOnFoot(combat, false);
  combat.weaponRide->isVisible = true;

  Object& mount = combat.dudeRiding;
  combat.game.layers.frontGroup->insert(mount);
  // A finished dismount leaves the mount at the left edge, transparent and hidden, so place, alpha
  // and visibility are all set anew.
  mount.jumpTo(combat.dudeInit + rideOf(combat.game).offset);
  mount.alpha = 1;
  mount.isVisible = true;
}

}  // namespace tumbra
