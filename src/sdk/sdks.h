#pragma once

#include <filesystem>
#include <memory>

#include "engine/core/run_instance.h"
#include "sdk/ads/ad_mediation.h"
#include "sdk/ads/ads_mode.h"
#include "sdk/analytics/engine_analytics_client.h"
#include "sdk/analytics/facebook_client.h"
#include "sdk/analytics/firebase_client.h"
#include "sdk/attribution/adjust_client.h"
#include "sdk/attribution/tenjin_client.h"
#include "sdk/local/callback_queue.h"
#include "sdk/local/event_journal.h"
#include "sdk/push/push_client.h"

namespace tessaro {

struct SdkSettings {
  std::filesystem::path DataFolder;
  std::filesystem::path AssetsFolder;
  AdsMode Ads = AdsMode::Ok;
  CallbackMode Callbacks = CallbackMode::Threaded;
};

/// The run's clients of the outside services. Its constructor is the one place that chooses what is behind each.
class Sdks : public RunInstance<Sdks> {
 public:
  explicit Sdks(const SdkSettings& settings);
  ~Sdks() { StopCallbacks(); }

  /// To be called at the start of every frame.
  void Update() { _callbacks.Update(); }

  /// To be called before those who wait for a callback are destroyed, since one may be running on another thread.
  void StopCallbacks() { _callbacks.Stop(); }

  /// No client accepts an event for the rest of the run, whatever consent it was given, nor sends one that it holds.
  void StopRecording() { _journal.Close(); }

  IAdMediation& AdMediation() { return *_adMediation; }
  IAdjustClient& Adjust() { return *_adjust; }
  ITenjinClient& Tenjin() { return *_tenjin; }
  IFacebookClient& Facebook() { return *_facebook; }
  IFirebaseClient& Firebase() { return *_firebase; }
  IEngineAnalyticsClient& EngineAnalytics() { return *_engineAnalytics; }
  IPushClient& Push() { return *_push; }

 private:
  EventJournal _journal;
  CallbackQueue _callbacks;
  std::unique_ptr<IAdMediation> _adMediation;
  std::unique_ptr<IAdjustClient> _adjust;
  std::unique_ptr<ITenjinClient> _tenjin;
  std::unique_ptr<IFacebookClient> _facebook;
  std::unique_ptr<IFirebaseClient> _firebase;
  std::unique_ptr<IEngineAnalyticsClient> _engineAnalytics;
  std::unique_ptr<IPushClient> _push;
};

}  // namespace tessaro
