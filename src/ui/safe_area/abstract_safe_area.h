#pragma once

#include "engine/core/math.h"
#include "engine/scene/behaviour.h"
#include "entity_events/listeners.h"

namespace tessaro {

/// Registers `listener` on a new `carrier`, and tells it the safe area at once if that is known already.
void FollowSafeArea(ListenerEntity<AppEntity>& carrier, IAnySafeAreaListener& listener);

/// Base of the behaviours that keep something out of the screen's unsafe bands.
class AbstractSafeArea : public Behaviour, public IAnySafeAreaListener {
 protected:
  /// In screen pixels.
  static Rect CalculateSafeAreaRect(int top, int bottom, int left, int right);

  void OnStart() override { FollowSafeArea(_listener, *this); }

 private:
  ListenerEntity<AppEntity> _listener;
};

}  // namespace tessaro
