/*
 * Ties the app context's vibration flag to a stored setting: the base class is given the key, the
 * matcher and the default, and sets the flag through `SetFlag`.
 */
#pragma once

#include "app/save/stored_flag_system.h"
#include "entity_model/contexts.h"

namespace tessaro {

/// Remembers whether vibration is switched on.
class VibrationUserDataSystem : public StoredFlagSystem<AppEntity> {
 public:
  // Settings are stored under this name, so renaming it would lose the players' choices and bring
  // back the default, on.
  static constexpr std::string_view Key = "Tessaro.Vibration.Enabled";

  explicit VibrationUserDataSystem(Contexts& contexts)
      : StoredFlagSystem(contexts.app(), AppMatcher::VibrationEnabled(), Key, /*isSetByDefault=*/true),
        _app(contexts.app()) {}

 private:
  void SetFlag(bool isSet) override { _app.isVibrationEnabled(isSet); }

  AppContext& _app;
};

}  // namespace tessaro
