#pragma once

#include "ecs/systems/reactive_system.h"
#include "entity_model/contexts.h"

namespace tessaro {

/// Puts up the loading overlay when it is wanted. The overlay takes itself down.
class AsyncLoadingSystem : public ReactiveSystem<AppEntity> {
 public:
  explicit AsyncLoadingSystem(Contexts& contexts);

 private:
  bool Filter(AppEntity entity) const override { return entity.isAsyncLoading(); }
  void Execute(const std::vector<AppEntity>& entities) override;

  Contexts& _contexts;
};

}  // namespace tessaro
