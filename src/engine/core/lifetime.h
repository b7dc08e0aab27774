#pragma once

#include <memory>

namespace tessaro {

/// Base of whatever may own tweens and callbacks, or be pointed at by a `Ref`: it tells them when it is gone.
class Mortal {
 public:
  Mortal() = default;
  Mortal(const Mortal&) = delete;
  Mortal& operator=(const Mortal&) = delete;

  bool IsAlive() const { return *_isAlive; }

 protected:
  ~Mortal() { EndLife(); }

  /// For things that count as gone before their memory is freed.
  void EndLife() { *_isAlive = false; }

 private:
  friend class Lifeline;
  std::shared_ptr<bool> _isAlive = std::make_shared<bool>(true);
};

/// Tells whether a `Mortal` is still alive, without giving access to it. An empty one is dead.
class Lifeline {
 public:
  Lifeline() = default;
  explicit Lifeline(const Mortal& mortal) : _isAlive(mortal._isAlive) {}

  bool IsAlive() const { return _isAlive && *_isAlive; }
  bool Watches(const Mortal& mortal) const { return _isAlive == mortal._isAlive; }

 private:
  std::shared_ptr<const bool> _isAlive;
};

/// A pointer that becomes null when its target is destroyed, and never comes to mean another.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(T& target) : _target(&target), _lifeline(target) {}
  Ref(T* target) : _target(target), _lifeline(target ? Lifeline(*target) : Lifeline()) {}

  T* Get() const { return _lifeline.IsAlive() ? _target : nullptr; }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return _lifeline.IsAlive(); }

 private:
  T* _target = nullptr;
  Lifeline _lifeline;
};

}  // namespace tessaro
