#pragma once

#include "engine/core/lifetime.h"

namespace tessaro {

class Object;

/// A piece of logic or appearance on an `Object`. It lives as long as its object, and the stage calls its steps.
class Behaviour : public Mortal {
 public:
  virtual ~Behaviour() = default;

  /// Not yet available in the constructor.
  Object& GetObject() const { return *_object; }

  bool IsEnabled() const { return _isEnabled; }
  void SetEnabled(bool isEnabled);

  /// Enabled, on an object that is active in the hierarchy: between `OnEnable` and `OnDisable`.
  bool IsRunning() const { return _isRunning; }

 protected:
  /// Once, when the object is first active, and never before its whole template is built. Parents go first.
  virtual void OnCreate() {}
  /// After everything that became active together has had its `OnCreate`.
  virtual void OnEnable() {}
  /// Once, before the first `OnUpdate`.
  virtual void OnStart() {}
  /// Every frame while running. An override must not call this default, which opts out of further calls.
  virtual void OnUpdate() { _wantsUpdates = false; }
  virtual void OnDisable() {}
  /// Only after an `OnCreate`.
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool /*isPaused*/) {}
  virtual void OnApplicationQuit() {}

  /// Asks for a new picture, if this behaviour can be seen.
  void Invalidate() const;
  /// Asks for a new layout and picture, if this behaviour can be seen.
  void InvalidateLayout() const;

  /// Stores a value that shows in the picture.
  template <class T>
  void SetAndInvalidate(T& field, const T& value) {
    if (field == value) return;
    field = value;
    Invalidate();
  }

  /// Stores a value that the layout depends on.
  template <class T>
  void SetAndInvalidateLayout(T& field, const T& value) {
    if (field == value) return;
    field = value;
    InvalidateLayout();
  }

 private:
  friend class Object;
  friend class Stage;

  void CreateIfDue();
  void UpdateRunning();
  void Destroy();

  Object* _object = nullptr;
  bool _isEnabled = true;
  bool _isCreated = false;
  bool _isRunning = false;
  bool _isStarted = false;
  bool _wantsUpdates = true;
};

}  // namespace tessaro
