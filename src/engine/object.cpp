/*
 * Keeps display objects in a tree of groups and works out where they appear. A group owns its
 * members through shared pointers while a member points back with a bare `_group`, and inserting,
 * leaving and removing keep the two in step. Questions about the screen chain the poses upwards
 * through `around` and apply the result to the unscaled bounds. For drawing between ticks, the
 * pose of the last tick is blended with the present one, less what was jumped.
 */
#include "engine/object.hpp"

#include <algorithm>
#include <utility>

namespace tumbra {

Pose Pose::around(const Pose& member) const {
  // A group at (100, 50) with scale 2 and no rotation puts its member at (10, 5) on (120, 60).
  const Point place = Point{x, y} + turned({member.x * xScale, member.y * yScale}, rotation);
  // Mirroring one axis reverses the sense of turning: a member's 30 degrees become -30. Mirroring
  // both is a half turn and leaves it alone.
  const bool isMirrored = xScale * yScale < 0;
  return {.x = place.x,
          .y = place.y,
          .xScale = xScale * member.xScale,
          .yScale = yScale * member.yScale,
          .rotation = rotation + (isMirrored ? -member.rotation : member.rotation),
          .alpha = alpha * member.alpha};
}

void Object::jumpTo(Point place) {
  if (!_wasVisible) _lastPose.reset();  // Nobody saw it at its old place.
  // Adds up, as there may be several jumps in a tick. A jump from 10 to 110 and a move on to 115
  // leave 100 here, so `blendedPose` heads for 15.
  _jump = _jump + (place - position());
  moveTo(place);
}

namespace {

/// What one frame of a sprite shows, about the sprite's place.
Rect frameBounds(const SpriteFrame& frame, Point anchor) {
  // The anchor is a share of the whole frame, not of the picture in it, so frames with different
  // margins stay in line.
  const Size whole = frame.spriteSourceSize;
  Rect picture = frame.spriteColorRect;
  picture.x -= whole.width * anchor.x;
  picture.y -= whole.height * anchor.y;
  return picture;
}

Rect spanning(const Rect& one, const Rect& other) {
  const double left = std::min(one.x, other.x);
  const double top = std::min(one.y, other.y);
  return {left, top, std::max(one.x + one.width, other.x + other.width) - left,
          std::max(one.y + one.height, other.y + other.height) - top};
}

}  // namespace

Rect Object::bounds() const {
  const auto anchored = [&](Size size) {
    return Rect{-size.width * anchor.x, -size.height * anchor.y, size.width, size.height};
  };
  return std::visit(
      Overloaded{[](const Group&) { return Rect{}; },
                 [&](const Image& image) { return anchored(image.picture->size); },
                 [&](const Sprite& sprite) { return frameBounds(sprite.frame(), anchor); },
                 [&](const auto& sized) { return anchored(sized.size); }},
      look);
}

Rect Object::boundsOfEveryFrame() const {
  const Sprite* sprite = std::get_if<Sprite>(&look);
  if (sprite == nullptr) return bounds();
  const SpriteSet& set = sprite->set();
  Rect all = bounds();
  for (int frame = 0; frame < set.count; ++frame) {
    all = spanning(all, frameBounds((*set.frames)[frame], anchor));
  }
  return all;
}

void Object::stretchTo(Size size) {
  // `bounds` ignores the present scale, so the old one does not matter: 40 units stretched to 100
  // give 2.5, and a mirrored object loses its mirroring.
  xScale = size.width / bounds().width;
  yScale = size.height / bounds().height;
}

void Object::setText(std::string text) {
  Text* line = std::get_if<Text>(&look);
  if (line == nullptr || line->string == text) return;
  line->size = line->font->measure(text, line->fontSize);
  line->string = std::move(text);
}

void Object::setShapeSize(Size size) {
  if (Shape* shape = std::get_if<Shape>(&look)) shape->size = size;
}

void Object::prepare() {
  if (Sprite* sprite = std::get_if<Sprite>(&look)) sprite->prepare();
}

void Object::play() {
  if (Sprite* sprite = std::get_if<Sprite>(&look)) sprite->play();
}

void Object::pause() {
  if (Sprite* sprite = std::get_if<Sprite>(&look)) sprite->pause();
}

void Object::insert(Object& member) {
  // A removed member stays out, and whatever is put into a removed group is removed as well, so
  // nothing live hangs in a dead group.
  if (member.isRemoved()) return;
  if (isRemoved()) return member.remove();
  // The old group may be the last owner, so the member is held while it changes over.
  auto held = member.shared_from_this();
  member.leaveGroup();
  member._group = this;
  _members.push_back(std::move(held));
}

void Object::toFront() {
  // Inserting into the same group again moves the object to the end of the list, which is drawn
  // last.
  if (_group != nullptr) _group->insert(*this);
}

void Object::leaveGroup() {
  if (_group == nullptr) return;
  // From the back, where short-lived objects are and where a teardown begins.
  auto& siblings = std::exchange(_group, nullptr)->_members;
  const auto place =
      std::ranges::find(siblings.rbegin(), siblings.rend(), this, &std::shared_ptr<Object>::get);
  // The base of a reverse iterator lies one element behind it, so it is advanced once to erase the
  // very object found.
  siblings.erase(std::next(place).base());
}

void Object::remove() {
  if (isRemoved()) return;
  // Leaving the group may drop the last other owner, and the lines after it still use this object.
  const auto keepAlive = shared_from_this();
  // Marked first, so that a nested call returns at once. The loop then ends because each member
  // takes itself off the list in `leaveGroup`.
  Mortal::remove();
  while (!_members.empty()) _members.back()->remove();
  body.destroy();
  leaveGroup();
  // A handler may hold a handle to its own object; whoever calls one calls a copy.
  onTouch = nullptr;
  onCollision = nullptr;
  onRunOut = nullptr;
}

bool Object::isShown() const {
  return isVisible && !isRemoved() && (_group == nullptr || _group->isShown());
}

Pose Object::screenPose() const {
  return _group != nullptr ? _group->screenPose().around(*this) : Pose(*this);
}

bool Object::covers(Point screenPoint) const {
  const Pose pose = screenPose();
  // Undoes `around` in reverse order: first the shift, then the rotation, then the scale.
  const Point offset = turned(screenPoint - Point{pose.x, pose.y}, -pose.rotation);
  return bounds().contains({offset.x / pose.xScale, offset.y / pose.yScale});
}

Rect Object::shownArea() const {
  const Pose pose = screenPose();
  const Rect shown = bounds();
  const auto corner = [&](double right, double down) {
    const Point offset{(shown.x + right * shown.width) * pose.xScale,
                       (shown.y + down * shown.height) * pose.yScale};
    const Point point = Point{pose.x, pose.y} + turned(offset, pose.rotation);
    return Rect{point.x, point.y, 0, 0};
  };
  // Starts from a real corner, since an empty `Rect` would pull the origin into the area.
  Rect area = corner(0, 0);
  for (const Rect& point : {corner(1, 0), corner(0, 1), corner(1, 1)}) {
    area = spanning(area, point);
  }
  return area;
}

Pose Object::blendedPose(double blend) const {
  // An object without a last pose has nothing to blend from and appears where it is now.
  if (!_lastPose || blend >= 1) return *this;
  // An object that jumped runs on at its old place until the tick is over. A scrolling picture so
  // keeps covering the edge of the screen until its partner has reached it.
  const Pose& last = *_lastPose;
  const auto scale = [&](double from, double to) {
    return from * to < 0 ? to : std::lerp(from, to, blend);  // Turning round is not a squeeze.
  };
  return {.x = std::lerp(last.x, x - _jump.x, blend),
          .y = std::lerp(last.y, y - _jump.y, blend),
          .xScale = scale(last.xScale, xScale),
          .yScale = scale(last.yScale, yScale),
          .rotation = std::lerp(last.rotation, rotation, blend),
          .alpha = std::lerp(last.alpha, alpha, blend)};
}

}  // namespace tumbra
