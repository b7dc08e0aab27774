#pragma once

#include <string_view>

#include "ecs/systems/reactive_system.h"
#include "engine/storage/preferences.h"
#include "entity_model/contexts.h"

namespace tessaro {

/// Remembers how many interstitials this device has ever shown.
class InterstitialsSeenUserDataSystem : public ReactiveSystem<AppEntity> {
 public:
  static constexpr std::string_view Key = "Tessaro.Ads.InterstitialsSeen";

  explicit InterstitialsSeenUserDataSystem(Contexts& contexts)
      : ReactiveSystem(contexts.app(), {AppMatcher::InterstitialsSeen().Added()}), _app(contexts.app()) {}

  void Initialize() override { _app.SetInterstitialsSeen(Preferences::Instance().GetInt(Key)); }

 private:
  bool Filter(AppEntity entity) const override { return entity.hasInterstitialsSeen(); }

  void Execute(const std::vector<AppEntity>&) override {
    Preferences::Instance().SetInt(Key, _app.interstitialsSeen().Value);
  }

  AppContext& _app;
};

}  // namespace tessaro
