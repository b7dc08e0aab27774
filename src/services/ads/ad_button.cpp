/*
 * The button's click is routed through the ad service, and the listeners hear of it only once the
 * service reports back. Events about the availability of rewarded videos switch the button on and
 * off, while its look follows with a delay. The inner button is wired only while somebody listens.
 */
#include "services/ads/ad_button.h"

#include "services/ads/ad_service.h"

namespace tessaro {
namespace {

/// The next video usually loads within this time, and the button should not blink meanwhile.
constexpr float kGreyOutDelay = 0.4F;

}  // namespace

void AdButton::OnCreate() {
  const AppEntity listener = _appListener.Create(Contexts::sharedInstance().app());
  listener.AddAnyRewardedVideoAvailableListener(*this);
  listener.AddAnyRewardedVideoAvailableRemovedListener(*this);
}

void AdButton::SetEnabled(bool isEnabled) {
  _isWidgetEnabled = isEnabled;
  UpdateLook();
}

void AdButton::SetInteractable(bool isInteractable) {
  _button.IsInteractable = isInteractable;
  // The flag changes at once and only the greying waits. UpdateLook reads the state when it runs,
  // so a video that arrives after 0.3 seconds leaves the button lit, and one that arrives after
  // 0.5 finds it grey.
  _lookChange = isInteractable ? Tween() : DelayedCall(*this, kGreyOutDelay, [this] { UpdateLook(); });
  if (isInteractable) UpdateLook();
}

void AdButton::AddClickListener(const Mortal& owner, std::function<void()> onClick) {
  _onClick.Connect(owner, std::move(onClick));
  UpdateWiring();
}

void AdButton::RemoveClickListener(const Mortal& owner) {
  _onClick.Disconnect(owner);
  UpdateWiring();
}

void AdButton::RemoveAllClickListeners() {
  _onClick.DisconnectAll();
  UpdateWiring();
}

// An interstitial button raises its click even when the service skips the ad or has none ready,
// whereas a rewarded one needs isEarned. The button is the owner of the request, so nothing is
// raised if it is destroyed meanwhile.
void AdButton::OnClick() {
  // The reward is owed to those who listen now, though a page that opens during the ad may unwire them.
  const auto raiseClick = [listeners = _onClick] { listeners.Emit(); };
  if (_adType == AdType::Interstitial) {
    AdService::Instance().ShowInterstitial(*this, _adTrigger, raiseClick);
  } else {
    AdService::Instance().ShowRewardedVideo(*this, _adTrigger, [raiseClick](bool isEarned) {
      if (isEarned) raiseClick();
    });
  }
}

void AdButton::UpdateWiring() {
  // Removing first keeps a single handler on the inner button, however many listeners are added.
  _button.RemoveClickListener(*this);
  if (_onClick.IsConnected()) _button.AddClickListener(*this, [this] { OnClick(); });
}

void AdButton::UpdateLook() { _button.Element().SetEnabled(_isWidgetEnabled && IsInteractable()); }

AdButton& AddAdButton(Object& parent, std::string name, std::string trigger, std::string_view key, Vec2 size) {
  UiButton& button =
      AddButton(parent, std::move(name),
                {.Style = UiButtonStyle::AdButton, .Icon = "icon:play_circle_filled", .Key = key, .Size = size});
  return button.GetObject().Add<AdButton>(button, AdButton::AdType::Rewarded, std::move(trigger));
}

}  // namespace tessaro
