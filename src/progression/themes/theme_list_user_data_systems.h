#pragma once

#include <string_view>

#include "ecs/systems/reactive_system.h"
#include "entity_model/contexts.h"

namespace tessaro {

/// Base of the systems that keep, as a list of ids, which themes carry a flag. An id that names no theme stays in the
/// list, in case its theme comes back.
class ThemeListUserDataSystem : public ReactiveSystem<AppEntity> {
 public:
  void Initialize() final;

 protected:
  ThemeListUserDataSystem(AppContext& app, int flagIndex, std::string_view key);

 private:
  bool Filter(AppEntity entity) const final { return entity.hasTheme(); }
  void Execute(const std::vector<AppEntity>& themes) final;

  AppContext& _app;
  ComponentId _flag;
  std::string_view _key;
};

class ThemeUnlockedUserDataSystem : public ThemeListUserDataSystem {
 public:
  explicit ThemeUnlockedUserDataSystem(Contexts& contexts)
      : ThemeListUserDataSystem(contexts.app(), AppComponentsLookup::ThemeUnlocked, "Game.Theme.Unlocked") {}
};

class ThemeSeenUserDataSystem : public ThemeListUserDataSystem {
 public:
  explicit ThemeSeenUserDataSystem(Contexts& contexts)
      : ThemeListUserDataSystem(contexts.app(), AppComponentsLookup::ThemeSeen, "Game.Theme.Seen") {}
};

}  // namespace tessaro
