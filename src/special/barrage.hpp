#pragma once

#include "special/fighter.hpp"
#include "special/flyers.hpp"
#include "special/props.hpp"

namespace tumbra {

/// The fight of the jet-pack and flyer-pod stages: spreads of three against ever more flyers and
/// bombs, with a drop now and then.
struct Barrage {
  Barrage(const Fighter& against, Look bombLook, Object& remainsLayer);

  void shootFrom(Point muzzle) const;

  /// Releases whatever is due, and lets the flyers spit.
  void attack() const;

  const Fighter& hero;
  Flyers flyers;
  ShotKind shot;
  Look bomb;
  Drops drops;
};

}  // namespace tumbra
