#pragma once

#include <string_view>

#include "ecs/systems/reactive_system.h"
#include "entity_model/contexts.h"

namespace tessaro {

/// Loads the player's consent, and saves every change of it.
class GdprUserDataSystem : public ReactiveSystem<AppEntity> {
 public:
  static constexpr std::string_view Key = "Tessaro.Gdpr.Consent";

  explicit GdprUserDataSystem(Contexts& contexts)
      : ReactiveSystem(contexts.app(), {AppMatcher::Gdpr().Added()}), _contexts(contexts) {}

  void Initialize() override;

 private:
  bool Filter(AppEntity entity) const override { return entity.hasGdpr(); }
  void Execute(const std::vector<AppEntity>& entities) override;

  Contexts& _contexts;
};

}  // namespace tessaro
