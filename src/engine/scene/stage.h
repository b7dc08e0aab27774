#pragma once

#include <memory>
#include <vector>

#include "engine/core/run_instance.h"
#include "engine/scene/object.h"

namespace tessaro {

/// The tree of all objects. It runs their behaviours' steps, and knows whether anything changed since the last picture.
class Stage : public RunInstance<Stage> {
 public:
  Stage();
  ~Stage();

  Object& Root() const { return *_root; }

  /// Where objects without a parent of their own are put: the root of the active scene.
  Object& DefaultParent() const { return _defaultParent ? *_defaultParent : *_root; }
  void SetDefaultParent(Object& parent) { _defaultParent = parent; }

  /// A new object made from a template, under `parent` or else the default parent.
  Object& Instantiate(std::string name, const Template& build, Object* parent = nullptr) const;

  /// Destroys and deletes every object.
  void Clear();
  int ObjectCount() const { return _objectCount; }

  // The steps of a frame.

  void RunStartSteps();
  void RunUpdates();
  void DeleteDestroyed() { _destroyed.clear(); }

  void NotifyPause(bool isPaused);
  void NotifyQuit();

  void Invalidate() { _needsDrawing = true; }
  void InvalidateLayout() { _needsDrawing = _needsLayout = true; }
  bool NeedsDrawing() const { return _needsDrawing; }
  bool NeedsLayout() const { return _needsLayout; }
  void MarkDrawn() { _needsDrawing = false; }
  void MarkLaidOut() { _needsLayout = false; }

 private:
  friend class Behaviour;
  friend class Object;

  void ScheduleStart(Behaviour& behaviour) { _starting.emplace_back(behaviour); }
  void ForEachRunning(const std::function<void(Behaviour&)>& notify);

  int _objectCount = 0;
  bool _needsDrawing = true;
  bool _needsLayout = true;
  std::unique_ptr<Object> _root;
  Ref<Object> _defaultParent;
  std::vector<Ref<Behaviour>> _starting;
  std::vector<Ref<Behaviour>> _updating;
  std::vector<std::unique_ptr<Object>> _destroyed;
};

}  // namespace tessaro
