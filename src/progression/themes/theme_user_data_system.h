#pragma once

#include "ecs/systems/reactive_system.h"
#include "entity_model/contexts.h"

namespace tessaro {

/// Applies the saved theme at the start, and saves which one the player chooses.
class ThemeUserDataSystem : public ReactiveSystem<ConfigEntity> {
 public:
  explicit ThemeUserDataSystem(Contexts& contexts);

  void Initialize() override;

 private:
  bool Filter(ConfigEntity entity) const override { return entity.hasThemeConfig(); }
  void Execute(const std::vector<ConfigEntity>& entities) override;

  Contexts& _contexts;
};

}  // namespace tessaro
