#pragma once

#include "sdk/ads/ad_mediation.h"
#include "sdk/ads/local/ad_canvas.h"

namespace tessaro {

/// The screen that stands where an interstitial or a rewarded video would. It can be closed at any time.
class PlaceholderAd : public Behaviour {
 public:
  struct Events {
    std::function<void()> Clicked;
    std::function<void()> WatchedToTheEnd;
    std::function<void()> Closed;
  };

  static void Build(Object& root, AdCanvas& canvas, AdFormat format, const Events& events);

 protected:
  void OnCreate() override;

 private:
  void BuildCountdown(AdCanvas& canvas, Object& safeArea, Object& picture);
  void ShowTimeWatched(float seconds);
  void GrantReward();

  std::function<void()> _onWatchedToTheEnd;
  // Only a rewarded video has these.
  Label* _countdown = nullptr;
  Image* _countdownFace = nullptr;
  Object* _progress = nullptr;
};

}  // namespace tessaro
