#pragma once

#include <memory>
#include <string>
#include <variant>

#include "engine/font.hpp"
#include "engine/picture.hpp"
#include "engine/sprite.hpp"

namespace tumbra {

struct DrawList;

/// Shows nothing itself, only the objects inserted into it.
struct Group {};

struct Image {
  PictureRef picture;
};

/// One line of text, as `Engine::text` makes it.
struct Text {
  const Font* font = nullptr;
  double fontSize = 0;
  std::string string;
  Size size;
};

/// A filled rectangle, rounded rectangle or circle.
struct Shape {
  Size size;
  double cornerRadius = 0;
};

constexpr Shape circle(double radius) {
  return {{2 * radius, 2 * radius}, radius};
}

/// The screen as it was at one moment.
struct Capture {
  std::shared_ptr<const DrawList> screen;
  Size size;
};

/// What a display object shows.
using Look = std::variant<Group, Image, Sprite, Text, Shape, Capture>;

/// Lets `std::visit` take one lambda for each alternative.
template <class... Cases>
struct Overloaded : Cases... {
  using Cases::operator()...;
};
template <class... Cases>
Overloaded(Cases...) -> Overloaded<Cases...>;

}  // namespace tumbra
