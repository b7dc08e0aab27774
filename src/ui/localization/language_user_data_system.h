#pragma once

#include "ecs/systems/reactive_system.h"
#include "entity_model/contexts.h"

namespace tessaro {

/// Takes the language from the preferences, or else from the device, and keeps the preference up to date.
class LanguageUserDataSystem : public ReactiveSystem<AppEntity> {
 public:
  static constexpr char Key[] = "Tessaro.Localization.Language";

  explicit LanguageUserDataSystem(Contexts& contexts);

  void Initialize() override;

 private:
  bool Filter(AppEntity entity) const override { return entity.hasLanguage(); }
  void Execute(const std::vector<AppEntity>& entities) override;

  Contexts& _contexts;
};

}  // namespace tessaro
