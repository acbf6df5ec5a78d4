/*
 * Flattens a tree of objects into items ordered from back to front, passing each group's blended
 * pose down to its members.
 */
#include "engine/draw_list.hpp"

namespace tumbra {

void DrawList::add(const Object& object, double blend, const Pose& group) {
  // Hidden or fully transparent objects take their whole subtree with them.
  if (!object.isVisible) return;
  const Pose pose = group.around(object.blendedPose(blend));
  if (pose.alpha <= 0) return;
  const Rect bounds = object.bounds();
  const auto show = [&](auto content) {
    items.push_back({pose, bounds, object.color, std::move(content)});
  };
  // An object without an area adds no item of its own, but its members are still visited below.
  if (bounds.width > 0 && bounds.height > 0) {
    std::visit(Overloaded{[](const Group&) {},
                          [&](const Image& image) {
                            show(Region{image.picture, {0, 0, bounds.width, bounds.height}});
                          },
                          [&](const Sprite& sprite) {
                            show(Region{sprite.image(), sprite.frame().textureRect});
                          },
                          show},
               object.look);
  }
  // Members follow their group in the list and so cover it.
  for (const auto& member : object.members()) add(*member, blend, pose);
}

}  // namespace tumbra
