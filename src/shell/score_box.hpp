#pragma once

#include "shell/scene.hpp"

namespace tumbra {

struct ScoreBoxStyle {
  double height;
  double cornerRadius;
  const char* title;
  const char* xpLabel;
};

/// The dark box of the summary and of the pause, with the coins and XP gained in this stage.
/// Returns where it lies.
Rect showScoreBox(Scene& scene, const ScoreBoxStyle& style);

/// Answers a press on one of a stage's buttons, by the button's id.
using StageButtonAction = void (*)(Scene& scene, const std::string& id);

/// One of the box's buttons, which clicks when pressed and then acts.
Handle<Button> addBoxButton(Scene& scene, const char* image, const char* id,
                            StageButtonAction action);

/// Lets a press through to `action` while no menu shows.
ButtonHandler stageButtonHandler(Scene& scene, StageButtonAction action);

}  // namespace tumbra
