#pragma once

#include "engine/scope.hpp"

namespace tumbra {

/// The display groups, in drawing order. Whatever is put directly on the screen lies over them all.
struct Layers {
  Layers(Scope& owner, Object& screen)
      : worldGroup(owner.add(screen)),
        backGroup(owner.add(worldGroup)),
        actorGroup(owner.add(worldGroup)),
        noPhyFGGroup(owner.add(actorGroup)),
        platformGroup(owner.add(actorGroup)),
        enemyGroup(owner.add(actorGroup)),
        fgGroup(owner.add(actorGroup)),
        frontGroup(owner.add(worldGroup)),
        airEnemyGroup(owner.add(frontGroup)),
        deadGroup(owner.add(frontGroup)),
        collectableGroup(owner.add(frontGroup)),
        topGroup(owner.add(worldGroup)),
        zeroGroundGroup(owner.add(topGroup)) {}

  Handle<> worldGroup;
  Handle<> backGroup;
  Handle<> actorGroup;
  Handle<> noPhyFGGroup;  ///< Decorations.
  Handle<> platformGroup;
  Handle<> enemyGroup;
  Handle<> fgGroup;  ///< Obstacles.
  Handle<> frontGroup;
  Handle<> airEnemyGroup;
  Handle<> deadGroup;
  Handle<> collectableGroup;
  Handle<> topGroup;
  Handle<> zeroGroundGroup;  ///< What passes in front of everything, and thrown bombs.
};

}  // namespace tumbra
