#pragma once

#include "ecs/systems/reactive_system.h"
#include "entity_model/contexts.h"

namespace tessaro {

/// Plays the most important of a frame's requests for vibration, and drops the others.
class TapticFeedbackSystem : public ReactiveSystem<AppEntity> {
 public:
  explicit TapticFeedbackSystem(Contexts& contexts);

 private:
  bool Filter(AppEntity /*request*/) const override { return _contexts.app().isVibrationEnabled(); }
  void Execute(const std::vector<AppEntity>& requests) override;

  Contexts& _contexts;
};

}  // namespace tessaro
