#pragma once

#include "ecs/systems/reactive_system.h"
#include "entity_model/contexts.h"

namespace tessaro {

/// Publishes the bands at the top and bottom of the screen that a notch or a gesture bar takes, in pixels and in
/// canvas units.
class SafeAreaSystem : public ReactiveSystem<AppEntity> {
 public:
  explicit SafeAreaSystem(Contexts& contexts);

  void Initialize() override;

 private:
  bool Filter(AppEntity entity) const override { return entity.hasSafeArea(); }
  void Execute(const std::vector<AppEntity>& entities) override;

  void SetSafeAreaFactor(const SafeAreaComponent& safeArea);

  Contexts& _contexts;
};

}  // namespace tessaro
