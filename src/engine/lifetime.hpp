#pragma once

#include <memory>

namespace tumbra {

/// Whatever a Scope can own: a display object, a timer, a transition or a listener.
class Mortal {
 public:
  Mortal() = default;
  Mortal(const Mortal&) = delete;
  Mortal& operator=(const Mortal&) = delete;
  virtual ~Mortal() = default;

  /// Ends it for good. Ending it again does nothing.
  virtual void remove() { _isRemoved = true; }
  [[nodiscard]] bool isRemoved() const { return _isRemoved; }

 private:
  bool _isRemoved = false;
};

/// Stands for a timer or a transition that was started; a default one stands for none.
class Ticket {
 public:
  Ticket() = default;
  explicit Ticket(std::weak_ptr<Mortal> task) : _task(std::move(task)) {}

  /// Stops it where it is, without its callback.
  void cancel() const {
    if (const auto task = _task.lock()) task->remove();
  }

  [[nodiscard]] bool isPending() const {
    const auto task = _task.lock();
    return task && !task->isRemoved();
  }

 private:
  std::weak_ptr<Mortal> _task;
};

}  // namespace tumbra
