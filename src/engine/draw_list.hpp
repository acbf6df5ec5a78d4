#pragma once

#include <variant>
#include <vector>

#include "engine/object.hpp"

namespace tumbra {

/// A part of a picture, in content units.
struct Region {
  PictureRef picture;
  Rect area;
};

struct DrawItem {
  Pose pose;    ///< On the screen.
  Rect bounds;  ///< About the pose's place, before scaling.
  Color color;
  std::variant<Region, Text, Shape, Capture> content;
};

/// Everything that can be seen at one moment, from the back to the front.
struct DrawList {
  std::vector<DrawItem> items;

  /// Adds `object` and its members, `blend` of the way from the tick before to the last.
  void add(const Object& object, double blend, const Pose& group = {});
};

}  // namespace tumbra
