/*
 * Takes a behaviour through its steps as its own flag and its object's activity change. Each flag
 * is set before the step it belongs to, so a step that enables, disables or destroys something
 * finds the state settled and does not run twice.
 */
#include "engine/scene/behaviour.h"

#include "engine/core/console.h"
#include "engine/scene/object.h"
#include "engine/scene/stage.h"

namespace tessaro {

void Behaviour::SetEnabled(bool isEnabled) {
  if (_isEnabled == isEnabled) return;
  _isEnabled = isEnabled;
  // Before it is attached, a behaviour only stores the flag; Attach acts on it later.
  if (_object == nullptr) return;
  _object->InvalidateLayout();
  UpdateRunning();
}

void Behaviour::Invalidate() const {
  if (_isRunning) _object->Invalidate();
}

void Behaviour::InvalidateLayout() const {
  if (_isRunning) _object->InvalidateLayout();
}

void Behaviour::CreateIfDue() {
  if (_isCreated || !_object->IsActiveInHierarchy()) return;
  _isCreated = true;
  Console::Guard([this] { OnCreate(); });
}

void Behaviour::UpdateRunning() {
  const bool shouldRun = _isCreated && _isEnabled && _object->IsActiveInHierarchy();
  if (shouldRun == _isRunning) return;
  _isRunning = shouldRun;
  // The start is scheduled ahead of OnEnable, and again at a later enabling if it has not happened
  // by then.
  if (shouldRun && !_isStarted) Stage::Instance().ScheduleStart(*this);
  Console::Guard([&] { shouldRun ? OnEnable() : OnDisable(); });
}

void Behaviour::Destroy() {
  if (!IsAlive()) return;
  EndLife();
  if (_isCreated) Console::Guard([this] { OnDestroy(); });
}

}  // namespace tessaro
