#pragma once

#include <vector>

#include "combat/shots.hpp"

namespace tumbra {

constexpr Animation jetFlameBig{"jetFlameBig", "flaming", 6, 100ms};

/// The hero of a flying stage, with a jet pack or in a pod. It never leaves its x.
struct Fighter {
  /// Of `shape` only the outline counts. The hero stays `widths` of its own width from the
  /// left edge, or if that is negative from the right one.
  Fighter(Game& playedIn, const Look& look, double scale, double widths, BodyOptions shape);

  /// A flame behind the hero, placed from the hero's centre.
  Handle<> addJet(const Animation& animation, const Placement& placement);

  /// Puts the hero back at its x and at the height `y`, with its flames.
  void holdAt(double y) const;

  struct Jet {
    Handle<> flame;
    Point offset;
  };

  Game& game;
  Handle<Actor> dudeFight;
  double initX = 0;
  std::vector<Jet> jets;
};

/// The hero with a jet pack, and a gun that follows the aim.
struct JetpackHero : Fighter {
  explicit JetpackHero(Game& playedIn);

  /// As `holdAt`, with the gun and the arm.
  void hoverAt(double y) const;

  /// Turns the gun to the aim, and says where its muzzle is then.
  [[nodiscard]] Point pointGun() const;

  Handle<> flame;
  Handle<> weaponBoss;
  Handle<> rightArm;
};

/// The shot of the jet pack's gun and of the flyer pod.
ShotKind createHerosShot(Game& game, CollisionHandler onCollision);

/// Fires `count` shots from `muzzle`, fanned out about the line of aim.
void fireSpread(const Fighter& fighter, const ShotKind& kind, Point muzzle, int count);

/// A finger on the right two thirds of the screen aims.
void onBossAimTouch(Fighter& fighter, const Touch& touch);

/// A finger on or behind the hero sets its height.
void onBossFlyTouch(Fighter& fighter, const Touch& touch);

/// Where the steering keys slide a finger: between `left` and `right`, and up and down as far as
/// the hero is seen whole, on the screen and clear of the HUD's numbers and bars.
SteeringStrip keysStrip(const Fighter& fighter, double left, double right);

/// The keys' strip on or behind the hero.
SteeringStrip bossFlyStrip(const Fighter& fighter);

/// The hero flies at the height of this finger, and stays there when it lifts.
void steer(Game& game, const Touch& touch);

}  // namespace tumbra
