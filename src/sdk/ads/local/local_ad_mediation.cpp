/*
 * Acts as the mediation client with local placeholders. Load answers after a short delay, either
 * filling the format's slot or reporting a failure. Show empties the slot, then puts up a
 * placeholder or reports that it could not. The placeholder's events return through the handlers
 * kept in the slot, and _formatOnScreen bars a second full-screen ad until the first is closed.
 */
#include "sdk/ads/local/local_ad_mediation.h"

#include "engine/tween/tween.h"
#include "sdk/ads/local/mediation_debugger.h"
#include "sdk/ads/local/placeholder_ad.h"
#include "sdk/ads/local/placeholder_banner.h"

namespace tessaro {
namespace {

/// How long the client takes to start, to load an ad, or to find that it cannot.
constexpr float kAnswerSeconds = 0.1F;

// Calling an empty std::function throws, so handlers that were left unset are skipped.
void Raise(const auto& handler, const auto&... arguments) {
  if (handler) handler(arguments...);
}

}  // namespace

void LocalAdMediation::Initialize(std::string_view /*sdkKey*/, std::function<void()> onInitialized) {
  DelayedCall(*this, kAnswerSeconds, std::move(onInitialized));
}

void LocalAdMediation::Load(AdFormat format, std::string_view adUnitId) {
  // The unit id is copied because the string_view may no longer be valid when the delayed call
  // runs. Handlers are looked up only then, so ones set after Load still get the answer.
  DelayedCall(*this, kAnswerSeconds, [this, &slot = SlotOf(format), unit = std::string(adUnitId)] {
    if (_mode == AdsMode::None) {
      Raise(slot.Handlers.LoadFailed, kNoFillError);
    } else {
      slot.LoadedUnit = unit;
      Raise(slot.Handlers.Loaded);
    }
  });
}

bool LocalAdMediation::IsReady(AdFormat format, std::string_view adUnitId) const {
  // An empty optional equals no string, so this is false when nothing is loaded as well as when
  // another unit is.
  return _slots[static_cast<std::size_t>(format)].LoadedUnit == adUnitId;
}

void LocalAdMediation::Show(AdFormat format, std::string_view adUnitId) {
  // This must be worked out before the slot is reset, since IsReady reads it. The slot is emptied
  // even on failure: in Broken mode an ad loads and IsReady is true, yet Show ends in
  // DisplayFailed and a new Load is needed.
  const bool canDisplay = _mode == AdsMode::Ok && IsReady(format, adUnitId) && !_formatOnScreen;
  Slot& slot = SlotOf(format);
  slot.LoadedUnit.reset();
  if (canDisplay) {
    Display(format);
  } else {
    // A failure is reported after the delay, whereas Displayed is raised before Show returns.
    DelayedCall(*this, kAnswerSeconds, [&slot] { Raise(slot.Handlers.DisplayFailed, kDisplayError); });
  }
}

void LocalAdMediation::Display(AdFormat format) {
  // The events refer to the handlers in the slot and do not copy them, so handlers replaced while
  // the ad is open receive its later events.
  const AdHandlers& handlers = SlotOf(format).Handlers;
  const PlaceholderAd::Events events{
      .Clicked = [&handlers] { Raise(handlers.Clicked); },
      .WatchedToTheEnd = [&handlers] { Raise(handlers.ReceivedReward, AdReward{.Label = "reward", .Amount = 1}); },
      .Closed =
          [this, &handlers] {
            // Cleared before Hidden is raised, so that a Hidden handler can show another loaded ad
            // at once.
            _formatOnScreen.reset();
            Raise(handlers.Hidden);
          },
  };
  _canvas.Root().Instantiate("Ad", [&](Object& root) { PlaceholderAd::Build(root, _canvas, format, events); });
  _formatOnScreen = format;
  Raise(handlers.Displayed);
}

void LocalAdMediation::CreateBanner(std::string_view /*adUnitId*/, BannerPlacement placement) {
  // There is one banner whatever the unit id. In the other modes none is made, and showing, hiding
  // or destroying it does nothing.
  if (_mode != AdsMode::Ok || _banner) return;
  _banner =
      _canvas.Root().Instantiate("Banner", [&](Object& root) { PlaceholderBanner::Build(root, _canvas, placement); });
  _banner->SetSiblingIndex(0);
  _banner->SetActive(false);
}

void LocalAdMediation::ShowBanner(std::string_view /*adUnitId*/) {
  if (_banner) _banner->SetActive(true);
}

void LocalAdMediation::HideBanner(std::string_view /*adUnitId*/) {
  if (_banner) _banner->SetActive(false);
}

void LocalAdMediation::DestroyBanner(std::string_view /*adUnitId*/) {
  if (_banner) _banner->Destroy();
}

void LocalAdMediation::ShowMediationDebugger() {
  // The facts are gathered once, as the screen opens, and do not change while it is up.
  const std::vector<MediationFact> facts{
      {"Ads can load", _mode != AdsMode::None},
      {"Ads can display", _mode == AdsMode::Ok},
      {"User has consented", _hasConsent},
      {"User is age-restricted", _isAgeRestricted},
      {"Banner is showing", _banner && _banner->IsActive()},
      {"Interstitial is ready", SlotOf(AdFormat::Interstitial).LoadedUnit.has_value()},
      {"Rewarded video is ready", SlotOf(AdFormat::Rewarded).LoadedUnit.has_value()},
  };
  _canvas.Root().Instantiate("MediationDebugger", [&](Object& root) { BuildMediationDebugger(root, _canvas, facts); });
}

}  // namespace tessaro
