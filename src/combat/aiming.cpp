/*
 * Keeps the aim in step with the player's finger and works out where an aimed shot goes. aimFrom
 * passes a touch on to holdAim or releaseAim and then sets the angle, which turnToAim shows.
 * aimedTarget uses the touched point itself, not that angle. Heights grow downwards, so a line
 * that rises to the right has a negative slope.
 */
#include "combat/aiming.hpp"

#include "game/rules.hpp"

namespace tumbra {
namespace {

/// A line that runs less than this along an axis would meet the screen's edge out of all reach.
constexpr double shortestRun = 1e-3;

double slope(Point from, Point through) {
  return (through.y - from.y) / (through.x - from.x);
}

}  // namespace

void holdAim(Aim& aim, const Touch& touch) {
  if (touch.phase == Phase::began) aim.timeLastShot -= 100ms;
  aim.isAiming = true;
  aim.userTarget = touch.at;
  aim.finger = touch.finger;
}

void dropAim(Aim& aim) {
  aim.isAiming = false;
  aim.aimAngle = weaponRestAngle;
}

void releaseAim(Aim& aim, const Touch& touch) {
  // When nothing is aimed, any finger resets the angle to rest.
  if (!aim.isAiming || touch.finger == aim.finger) dropAim(aim);
}

// An aiming finger that slides into the left third drops the aim too. With the shoulder at (100,
// 200) the angle is measured from (50, 180), so a touch at (150, 180) is level.
void aimFrom(Aim& aim, const Touch& touch, Point shoulder) {
  if (touch.at.x <= screenWidth / 3 || touch.phase == Phase::ended) return releaseAim(aim, touch);
  holdAim(aim, touch);
  // Measured from behind the shoulder, so that a finger close to the hero does not spin the arm.
  aim.aimAngle = weaponRestAngle + slopeAngle(shoulder - Point{50, 20}, touch.at);
}

bool takeAimedTurn(Game& game) {
  // The aim is tested first, so that no turn is used up while nobody aims.
  return game.aim.isAiming && takeTurn(game, game.aim.timeLastShot, game.tuning.shootingSpeed);
}

void turnToAim(Game& game, Object& part) {
  game.stage.transition(part, {.time = 200ms, .rotation = game.aim.aimAngle});
}

double heightAt(Point from, Point through, double x) {
  if (std::abs(through.x - from.x) < shortestRun) return from.y;
  return from.y + slope(from, through) * (x - from.x);
}

double slopeAngle(Point from, Point through) {
  // Equal points would divide zero by zero. An upright line has an infinite slope, which the arc
  // tangent turns into 90 or -90 degrees.
  return from == through ? 0 : toDegrees(std::atan(slope(from, through)));
}

Point aimedTarget(const Aim& aim, Point hero, Point muzzle) {
  const Point touch = aim.userTarget;
  const double toCorner = slope(muzzle, {screenWidth, 0});
  const double toTouch = slope(muzzle, touch);
  // A touch below the line from muzzle to corner leaves at the right, one above it at the top. On
  // a screen 480 wide, with hero (100, 200), muzzle (130, 215) and touch (200, 100), the slopes
  // are about -0.61 and -1.64, so the shot ends at the top, at x = 100 + 200 = 300.
  if (toCorner < toTouch && std::abs(touch.x - hero.x) >= shortestRun) {
    return {screenWidth, heightAt(hero, touch, screenWidth)};
  }
  if (toCorner > toTouch && std::abs(touch.y - hero.y) >= shortestRun) {
    return {hero.x - hero.y / slope(hero, touch), 0};
  }
  return {screenWidth, muzzle.y};
}

double spreadOffset(int number) {
  return (number % 2 == 1 ? 0.5 : -1) * (number - 1) * 20;
}

}  // namespace tumbra
