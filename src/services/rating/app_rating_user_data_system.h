#pragma once

#include "app/save/stored_flag_system.h"
#include "entity_model/contexts.h"

namespace tessaro {

/// Remembers that the player has rated the game, or declined to.
class AppRatingUserDataSystem : public StoredFlagSystem<AppEntity> {
 public:
  static constexpr std::string_view Key = "Tessaro.AppRating.IsAppRated";

  explicit AppRatingUserDataSystem(Contexts& contexts)
      : StoredFlagSystem(contexts.app(), AppMatcher::AppRated(), Key, /*isSetByDefault=*/false), _app(contexts.app()) {}

 private:
  void SetFlag(bool isSet) override { _app.isAppRated(isSet); }

  AppContext& _app;
};

}  // namespace tessaro
