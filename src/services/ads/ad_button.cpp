#include "services/ads/ad_button.h"

#include "services/ads/ad_service.h"

namespace tessaro {

void AdButton::OnCreate() {
  const AppEntity listener = _appListener.Create(Contexts::sharedInstance().app());
  listener.AddAnyRewardedVideoAvailableListener(*this);
  listener.AddAnyRewardedVideoAvailableRemovedListener(*this);
  _button.AddClickListener(*this, [this] { OnClick(); });
}

void AdButton::OnClick() {
  if (_adType == AdType::Interstitial) {
    AdService::Instance().ShowInterstitial(*this, _adTrigger, [this] { InvokeClicked(); });
  } else {
    AdService::Instance().ShowRewardedVideo(*this, _adTrigger, [this](bool isEarned) {
      if (isEarned) InvokeClicked();
    });
  }
}

AdButton& AddAdButton(Object& parent, std::string name, std::string trigger, std::string_view key, Vec2 size) {
  UiButton& button =
      AddButton(parent, std::move(name),
                {.Style = UiButtonStyle::AdButton, .Icon = "icon:play_circle_filled", .Key = key, .Size = size});
  return button.GetObject().Add<AdButton>(button, AdButton::AdType::Rewarded, std::move(trigger));
}

}  // namespace tessaro
