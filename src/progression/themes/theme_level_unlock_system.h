/*
 * Reacts when the completed level count is set, and unlocks the level themes within its reach by
 * flagging their app entities.
 */
#pragma once

#include "app/theme/theme_service.h"
#include "ecs/systems/reactive_system.h"
#include "entity_model/contexts.h"

namespace tessaro {

/// Unlocks each level theme once enough levels are completed.
class ThemeLevelUnlockSystem : public ReactiveSystem<GameEntity> {
 public:
  explicit ThemeLevelUnlockSystem(Contexts& contexts)
      : ReactiveSystem(contexts.game(), {GameMatcher::CompletedLevels().Added()}), _contexts(contexts) {}

 private:
  void Execute(const std::vector<GameEntity>& /*entities*/) override {
    const int completed = _contexts.game().completedLevels().Value;
    for (const IThemeConfig* theme : ThemeService::GetLockedThemes(ThemeUnlockMode::Level)) {
      // Lower thresholds count too, so a jump from 9 to 12 completed levels still unlocks a theme
      // set for 10.
      if (theme->ThemeUnlockOrder <= completed) _contexts.app().GetEntityWithTheme(theme->Id).isThemeUnlocked(true);
    }
  }

  Contexts& _contexts;
};

}  // namespace tessaro
