#pragma once

#include <array>
#include <concepts>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/body.hpp"
#include "engine/events.hpp"
#include "engine/lifetime.hpp"
#include "engine/look.hpp"

namespace tumbra {

/// Reference points, as shares of an object's width and height.
namespace anchor {
constexpr Point topLeft{0, 0};
constexpr Point top{0.5, 0};
constexpr Point left{0, 0.5};
constexpr Point centre{0.5, 0.5};
constexpr Point right{1, 0.5};
constexpr Point bottom{0.5, 1};
}  // namespace anchor

/// Where an object stands in its group. A negative scale mirrors; degrees turn clockwise.
struct Pose {
  double x = 0;
  double y = 0;
  double xScale = 1;
  double yScale = 1;
  double rotation = 0;
  double alpha = 1;

  /// The pose of a member, given in this one's space, in the space around this one.
  [[nodiscard]] Pose around(const Pose& member) const;
};

/// Never dangles and is never null: after the object's removal, or with no object at all, changes
/// through it show nothing. It tests true while the object is on the screen.
template <class T = Object>
class Handle {
 public:
  Handle() : _object(std::make_shared<T>()) { _object->remove(); }

  // NOLINTBEGIN(google-explicit-constructor): a handle stands wherever its object does.
  Handle(T& object) : _object(object.shared_from_this(), &object) {}
  template <std::derived_from<T> Derived>
  Handle(const Handle<Derived>& other) : Handle(*other) {}
  operator T&() const { return *_object; }
  // NOLINTEND(google-explicit-constructor)

  // With no move operations, a handle that was moved from is still whole.
  Handle(const Handle&) = default;
  Handle& operator=(const Handle&) = default;
  ~Handle() = default;

  T* operator->() const { return _object.get(); }
  T& operator*() const { return *_object; }
  explicit operator bool() const { return !_object->isRemoved(); }

 private:
  std::shared_ptr<T> _object;
};

/// A display object: something on the screen, or a group of such. A Scope makes them; the game
/// derives its own kinds from this class.
class Object : public Pose, public Mortal, public std::enable_shared_from_this<Object> {
 public:
  Look look;
  Point anchor = anchor::centre;  ///< What x and y place. For a sprite, a point of its whole frame.
  Color color;                    ///< Fills a shape or a text, and tints a picture.
  bool isVisible = true;
  Body body;

  /// A handler may remove, move or make anything, its own object included.
  std::function<void(Object& self, const Touch&)> onTouch;
  std::function<void(Object& self, const Collision&)> onCollision;
  std::function<void(Object& self)> onRunOut;  ///< The sprite has played all its passes.

  [[nodiscard]] Point position() const { return {x, y}; }
  void moveTo(Point place) { x = place.x, y = place.y; }
  void setScale(double scale) { xScale = yScale = scale; }

  /// Moves at once: the way there is not drawn, as that of any other move between two ticks is.
  void jumpTo(Point place);

  /// What is shown, before scaling, measured from the object's place. A sprite's is its picture.
  [[nodiscard]] Rect bounds() const;
  /// As `bounds`, but around every frame that it can show.
  [[nodiscard]] Rect boundsOfEveryFrame() const;
  [[nodiscard]] double width() const { return bounds().width * std::abs(xScale); }
  [[nodiscard]] double height() const { return bounds().height * std::abs(yScale); }

  /// Scales each axis so that the object is shown at `size`.
  void stretchTo(Size size);

  /// Each of these does nothing to an object of another look.
  void setText(std::string text);
  void setShapeSize(Size size);
  void prepare();
  void play();
  void pause();

  /// Takes `member` out of its group and draws it over everything else in this one.
  void insert(Object& member);
  void toFront();

  /// Takes the object off the screen, with its members and its body. It gets no later event.
  void remove() override;

  /// The members in drawing order, as long as nothing is inserted or removed.
  [[nodiscard]] const std::vector<std::shared_ptr<Object>>& members() const { return _members; }

  /// The members of one kind, in a list that stays whole whatever is removed meanwhile.
  template <class T = Object>
  [[nodiscard]] std::vector<Handle<T>> each() const {
    std::vector<Handle<T>> found;
    found.reserve(_members.size());
    for (const auto& member : _members) {
      if (T* match = member->as<T>()) found.emplace_back(*match);
    }
    return found;
  }

  /// This object as one of the kind `T`, or null.
  template <class T>
  [[nodiscard]] T* as() {
    return dynamic_cast<T*>(this);
  }

  /// It is on the screen and visible, as are all the groups around it.
  [[nodiscard]] bool isShown() const;
  [[nodiscard]] Pose screenPose() const;
  [[nodiscard]] bool covers(Point screenPoint) const;

  /// The upright box on the screen around what it shows now.
  [[nodiscard]] Rect shownArea() const;

  /// The pose to draw, from 0 (as before the last tick) to 1 (as now).
  [[nodiscard]] Pose blendedPose(double blend) const;

 private:
  friend class Engine;
  friend class Scheduler;

  void leaveGroup();

  Object* _group = nullptr;
  std::vector<std::shared_ptr<Object>> _members;
  std::optional<Pose> _lastPose;  ///< Before the last tick; none if it came since.
  bool _wasVisible = false;
  Point _jump;                              ///< How much of the move since then was a jump.
  std::array<std::uint64_t, 6> _drivers{};  ///< For each part of the pose, its latest transition.
};

/// Fits wherever a completion callback is asked for.
inline void removeObject(Object& object) {
  object.remove();
}

}  // namespace tumbra
