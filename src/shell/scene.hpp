#pragma once

#include <memory>
#include <optional>

#include "game/game.hpp"
#include "menus/menus.hpp"

namespace tumbra {

/// The engine's settings for this game, with its resources in the folder of the running program.
EngineSettings engineSettings(std::filesystem::path documents, std::uint64_t seed);

/// The whole app. Making one starts it: from then on it runs on the engine's events.
struct Scene {
  explicit Scene(Engine& engine);
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  /// Saves the progress.
  ~Scene();

  Game game;
  Menus menus;

  std::unique_ptr<Stage> stage;  ///< From a stage's start to its teardown.
  Scope stageListeners;          ///< Empty during a pause and under the summary.
  Scope box;                     ///< The summary or the pause box, while one shows.
  Scope screenCap;  ///< The stage as a pause found it, until the stage shows again after resume.

  // As they were at the stage's start.
  double oldScore = 0;
  std::int64_t oldCoinCount = 0;

  /// How a stage ended behind the pause box.
  struct HeldEnd {
    bool isStageFinished;
    double dudeHealth;
  };

  Millis pauseTime{};
  std::optional<HeldEnd> heldEnd;
  bool isLowHealthShown = true;
};

}  // namespace tumbra
