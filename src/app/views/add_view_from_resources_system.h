#pragma once

#include "ecs/systems/reactive_system.h"
#include "entity_model/contexts.h"

namespace tessaro {

class Object;

/// Gives every entity that names an `Asset` its view: a new one, or one from the pool of that name.
class AddViewFromResourcesSystem : public ReactiveSystem<GameEntity> {
 public:
  explicit AddViewFromResourcesSystem(Contexts& contexts);

 private:
  bool Filter(GameEntity entity) const override { return entity.hasAsset() && !entity.hasView(); }
  void Execute(const std::vector<GameEntity>& entities) override;

  void AddView(GameEntity entity);
  IView& GetViewFromObjectPool(const std::string& name, Object* parent);

  Contexts& _contexts;
};

}  // namespace tessaro
