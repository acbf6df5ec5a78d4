#pragma once

#include "combat/combat.hpp"

namespace tumbra {

/// A button at the left edge that jumps, rolls or flies.
Handle<Button> addActionButton(Game& game, Object& group, const char* id, ButtonHandler handler);

void createActionButtons(Combat& combat);
void createDude(Combat& combat, const DudeRow& row);

/// Also chooses the mount that a ride on this stage would bring.
void createWeapon(Combat& combat, const DudeRow& row);
void createRightArm(Combat& combat, const DudeRow& row);

/// Jumps, if the hero stands or hangs at the top of a jump. A rider dismounts instead.
void jumpDude(Combat& combat);
void startRoll(Combat& combat);
void returnDudeToStart(Combat& combat);

/// Leaves only the button of the current action mode showing.
void showActionButtons(Combat& combat);

/// Puts the weapon and the arm at the shoulder of the picture being shown.
void placeWeapon(Combat& combat);

void onAimTouch(Combat& combat, const Touch& touch);

/// Mounts the mission's camel, rhino or bike.
void ride(Combat& combat);

}  // namespace tumbra
