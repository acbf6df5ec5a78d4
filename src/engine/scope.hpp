#pragma once

#include <memory>
#include <set>
#include <string_view>
#include <vector>

#include "engine/engine.hpp"

namespace tumbra {

/// How a new object starts out.
struct Placement {
  Point at;
  double scale = 1;
  double rotation = 0;
  Point anchor = anchor::centre;
  Color color;
  bool isVisible = true;
};

struct ButtonOptions {
  std::string_view image;
  std::string_view pressedImage;  ///< The same picture, if none is named.
  std::string id;
  ButtonHandler handler;
  std::optional<Text> label;  ///< White, on the button's centre.
};

/// Makes and owns objects, timers, transitions and listeners, and holds the pictures that they
/// show. `clear`, or the scope's own end, ends them all.
class Scope {
 public:
  explicit Scope(Engine& engine) : _engine(engine) {}
  Scope(const Scope&) = delete;
  Scope& operator=(const Scope&) = delete;
  ~Scope() { clear(); }

  /// Safe to call from within anything that the scope owns.
  void clear();

  /// A new object at the front of `group`. A sprite starts playing.
  template <std::derived_from<Object> T = Object>
  Handle<T> add(Object& group, const Look& look = Group{}, const Placement& placement = {}) {
    // Apart from its count, so that until the next sweep the scope's memory of an object that has
    // gone is a few bytes, not the whole object.
    const std::shared_ptr<T> object(new T());  // NOLINT(modernize-make-shared)
    place(*object, group, look, placement);
    own(object);
    return *object;
  }

  Handle<Button> addButton(Object& group, ButtonOptions options, const Placement& placement = {});

  /// A picture of the images folder. Throws a ResourceError when it is missing.
  Image image(std::string_view name);

  /// Any picture, by its path among the assets.
  PictureRef picture(const std::filesystem::path& file);

  /// Has every picture that was asked for so far decoded before the next frame.
  void preloadPictures() const;
  [[nodiscard]] const std::set<PictureRef>& pictures() const { return _pictures; }

  Ticket after(Millis delay, std::function<void()> action);
  Ticket transition(Object& object, Transition transition);

  /// Each adds a listener, once however often it is asked to. `context` must outlive it.
  template <class Context>
  void onFrame(void (*listener)(Context&), Context& context) {
    own(_engine._frameListeners.add(listener, context));
  }
  template <class Context>
  void onTouch(void (*listener)(Context&, const Touch&), Context& context) {
    own(_engine._input.touchListeners.add(listener, context));
  }
  template <class Context>
  void onKey(void (*listener)(Context&, const KeyEvent&), Context& context) {
    own(_engine._keyListeners.add(listener, context));
  }

  /// Lets the steering keys slide a finger along `strip` while the scope lasts.
  void steerIn(const SteeringStrip& strip) { own(_engine._input.steerIn(strip)); }

 private:
  static void place(Object& object, Object& group, const Look& look, const Placement& placement);
  Ticket own(const std::shared_ptr<Mortal>& mortal);

  Engine& _engine;
  std::vector<std::weak_ptr<Mortal>> _owned;
  std::set<PictureRef> _pictures;
};

}  // namespace tumbra
