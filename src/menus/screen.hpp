#pragma once

#include <functional>
#include <optional>
#include <string>

#include "game/game.hpp"

namespace tumbra {

/// A whole screen: one group, hidden at first, and the menu flag that is set while it shows.
class Screen {
 public:
  using Flag = bool MenuFlags::*;
  using PressHandler = std::function<void(const std::string& id)>;

  /// `onPress` answers all its buttons, through `gatedHandler`. The comic strips have no flag.
  Screen(Game& game, Flag flag, PressHandler onPress);

  /// Shows it over the HUD.
  void present();
  void vanish();

  Handle<> add(const Look& look, const Placement& placement = {});
  Handle<> addImage(std::string_view image, const Placement& placement);
  void addBackdrop(std::string_view image, Color tint = {});
  Handle<> addButton(std::string_view image, std::string id, const Placement& placement,
                     std::optional<Text> label = {});

  /// The button at the lower right that leads on, or back.
  void addCornerButton(std::string id);

 private:
  void setShown(bool isShown);

  Game& _game;
  Flag _flag;
  ButtonHandler _handler;
  Handle<> _group;
};

/// A screen that is paged through with its corner button. It holds only the picture that it shows.
class PictureScreen : private Screen {
 public:
  PictureScreen(Game& game, Flag flag, std::string buttonId, const std::function<void()>& onPress);

  void present(std::string_view image);
  void vanish();

 private:
  Handle<> _frame;
  Scope _picture;
};

/// Answers a press with a click and `onPress`, but only while `flag` is the one menu flag that is
/// set. With a null flag, none may be set.
ButtonHandler gatedHandler(Game& game, Screen::Flag flag, Screen::PressHandler onPress);

/// Keeps its proportions.
void scaleToWidth(Object& picture, double width);

}  // namespace tumbra
