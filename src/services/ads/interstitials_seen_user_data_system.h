/*
 * Keeps the app context's interstitial counter in storage by telling the stored-integer base what
 * to watch, load and save.
 */
#pragma once

#include "app/save/stored_int_system.h"
#include "entity_model/contexts.h"

namespace tessaro {

/// Remembers how many interstitials this device has ever shown.
class InterstitialsSeenUserDataSystem : public StoredIntSystem<AppEntity> {
 public:
  static constexpr std::string_view Key = "Tessaro.Ads.InterstitialsSeen";

  explicit InterstitialsSeenUserDataSystem(Contexts& contexts)
      : StoredIntSystem(contexts.app(), AppMatcher::InterstitialsSeen().Added(), Key), _app(contexts.app()) {}

 private:
  // With nothing stored yet the count becomes 0, so the component exists from loading onwards.
  void Load(std::optional<int> stored) override { _app.SetInterstitialsSeen(stored.value_or(0)); }
  int ValueToStore() const override { return _app.interstitialsSeen().Value; }

  AppContext& _app;
};

}  // namespace tessaro
