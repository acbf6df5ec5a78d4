#pragma once

#include "game/game.hpp"

namespace tumbra {

/// Follows a finger that aims; a new one brings the next shot forward a little.
void holdAim(Aim& aim, const Touch& touch);
void dropAim(Aim& aim);

/// Drops the aim if `touch` is of the finger that aims; another that steers or lifts leaves it.
void releaseAim(Aim& aim, const Touch& touch);

/// A finger on the right two thirds of the screen aims the gun that is held at `shoulder`.
void aimFrom(Aim& aim, const Touch& touch, Point shoulder);

/// Whether the player aims, and the next aimed shot is due; if so it counts as fired.
bool takeAimedTurn(Game& game);

/// Turns a weapon or an arm to the aim angle.
void turnToAim(Game& game, Object& part);

/// How far the aim is from straight ahead, which is also how an aimed shot's picture is turned.
inline double aimTilt(const Aim& aim) {
  return aim.aimAngle - weaponRestAngle;
}

/// The height at `x` of the line through two points; that of `from` if the line is upright.
double heightAt(Point from, Point through, double x);

/// The angle of that line, from -90 to 90 degrees.
double slopeAngle(Point from, Point through);

/// Where the line from the hero through the aim point leaves the screen, at the right or at the
/// top. The edge is chosen as seen from the muzzle; where that fails, the shot is level.
Point aimedTarget(const Aim& aim, Point hero, Point muzzle);

/// How much lower than the target shot `number` of a spread ends: 0, -20, 20, -60, 40...
double spreadOffset(int number);

}  // namespace tumbra
