#pragma once

#include "app/save/stored_int_system.h"
#include "entity_model/contexts.h"

namespace tessaro {

/// Loads the player's consent, and saves every change of it.
class GdprUserDataSystem : public StoredIntSystem<AppEntity> {
 public:
  static constexpr std::string_view Key = "Tessaro.Gdpr.Consent";

  explicit GdprUserDataSystem(Contexts& contexts)
      : StoredIntSystem(contexts.app(), AppMatcher::Gdpr().Added(), Key), _app(contexts.app()) {}

 private:
  void Load(std::optional<int> stored) override;
  int ValueToStore() const override { return static_cast<int>(_app.gdpr().Value); }

  AppContext& _app;
};

}  // namespace tessaro
