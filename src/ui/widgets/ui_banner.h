#pragma once

#include "engine/scene/behaviour.h"
#include "entity_events/listeners.h"

namespace tessaro {

/// The empty strip that keeps the pages clear of the banner advertisement. Its object needs a `LayoutElement`.
class UiBanner : public Behaviour, public IAnySafeAreaListener {
 public:
  /// In pixels, before `SafeAreaUtil` converts them.
  int Height = 150;

  void OnAnySafeArea(AppEntity entity, int top, int bottom, int left, int right) override;

 protected:
  void OnCreate() override;
  void OnDestroy() override { _listener.Reset(); }

 private:
  ListenerEntity<AppEntity> _listener;
};

}  // namespace tessaro
