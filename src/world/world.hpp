#pragma once

#include "combat/combat.hpp"
#include "world/background.hpp"
#include "world/layout.hpp"

namespace tumbra {

struct ObstacleTemplate {
  Image image;
  std::optional<SpriteSet> deadSpriteSet;  ///< Without one, an obstacle just goes.
  double scale = 1;
  double health = 0;
};

/// Keeps the time of a list of things that happen one after another.
class Timeline {
 public:
  /// The first is due once its time has passed. Each later one is due its gap after the one before
  /// really came, so nothing ever catches up. Returns the index of the one that is due, if any.
  template <class Entries, class TimeOf>
  std::optional<std::size_t> takeDue(const Entries& entries, Millis stageTime, TimeOf timeOf) {
    if (_next >= entries.size()) return std::nullopt;
    const auto time = [&](std::size_t i) { return std::invoke(timeOf, entries[i]); };
    const auto now = static_cast<double>(stageTime.count());
    if (_next == 0 ? now <= time(0) : now - _last < time(_next) - time(_next - 1)) {
      return std::nullopt;
    }
    _last = now;
    return _next++;
  }

 private:
  std::size_t _next = 0;
  double _last = 0;
};

/// A running stage: the hero stays where it is, and the world passes.
struct World : Stage {
  /// Builds the current stage.
  explicit World(Game& playedIn);

  /// Takes the layout, less the entries that this stage has nothing to make from.
  void setLayout(Layout newLayout, const FaultReport& report);

  void addListeners(Scope& listeners) override;

  Game& game;
  Combat combat;
  Background background;
  std::array<PassingImage, 2> closeBG;
  Templates<ObstacleTemplate, 4> obstacles;
  Templates<Image, 6> zeroGrounds;
  Templates<Image, 5> noPhyFGs;

  Layout layout;
  struct {
    Timeline platforms;
    Timeline obstacles;
    Timeline collectables;
    Timeline enemies;
    Timeline noPhyFGs;
    Timeline zeroGrounds;
    Timeline buttonAction;
  } timelines;
  std::array<Millis, 4> powerupDropTimes{};
  std::size_t powerupsDropped = 0;

  double dudeYPrevious = 0;
  Millis timeLastHighJump{};
};

/// Fills the stage's obstacles from its foreground row.
void createObstacleTemplates(World& world, const ForegroundRow& row);

}  // namespace tumbra
