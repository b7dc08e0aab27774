#pragma once

#include "ecs/systems/reactive_system.h"
#include "entity_model/contexts.h"
#include "ui/localization/text_table.h"

namespace tessaro {

/// Throws a `StartupError` when the base table is missing or broken.
TextTable ReadBaseTable();

/// Builds the `Localization` of the current language. A language without a sound table gets the base texts.
class UpdateLocalizationSystem : public ReactiveSystem<AppEntity> {
 public:
  explicit UpdateLocalizationSystem(Contexts& contexts);

 private:
  bool Filter(AppEntity entity) const override { return entity.hasLanguage(); }
  void Execute(const std::vector<AppEntity>& entities) override;

  Contexts& _contexts;
  TextTable _baseTable;
};

}  // namespace tessaro
