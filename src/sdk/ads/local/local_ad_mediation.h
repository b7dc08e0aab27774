/*
 * Declares a client that keeps one slot for each ad format, a single banner and a mode fixed at
 * construction. Loading fills a slot and showing empties it. The consent and age flags have no
 * effect on either; they are kept for the debugger screen to display.
 */
#pragma once

#include <array>
#include <optional>

#include "sdk/ads/ad_mediation.h"
#include "sdk/ads/ads_mode.h"
#include "sdk/ads/local/ad_canvas.h"

namespace tessaro {

/// Stands in for the mediation client. It takes a moment to start and to load, and shows placeholders.
class LocalAdMediation final : public IAdMediation, public Mortal {
 public:
  static constexpr int kNoFillError = 204;
  static constexpr int kDisplayError = 500;

  LocalAdMediation(AdsMode mode, const std::filesystem::path& assetsFolder) : _mode(mode), _canvas(assetsFolder) {}

  void Initialize(std::string_view sdkKey, std::function<void()> onInitialized) override;
  void SetIsAgeRestrictedUser(bool isAgeRestricted) override { _isAgeRestricted = isAgeRestricted; }
  void SetHasUserConsent(bool hasConsent) override { _hasConsent = hasConsent; }

  void SetHandlers(AdFormat format, AdHandlers handlers) override { SlotOf(format).Handlers = std::move(handlers); }
  void Load(AdFormat format, std::string_view adUnitId) override;
  bool IsReady(AdFormat format, std::string_view adUnitId) const override;
  void Show(AdFormat format, std::string_view adUnitId) override;
  std::optional<AdFormat> FormatOnScreen() const override { return _formatOnScreen; }

  void CreateBanner(std::string_view adUnitId, BannerPlacement placement) override;
  void ShowBanner(std::string_view adUnitId) override;
  void HideBanner(std::string_view adUnitId) override;
  void DestroyBanner(std::string_view adUnitId) override;

  void ShowMediationDebugger() override;

 private:
  struct Slot {
    AdHandlers Handlers;
    // Holds the id of the loaded unit, and is empty before a load succeeds and after Show. A
    // second load replaces the id, so ads do not pile up.
    std::optional<std::string> LoadedUnit;
  };

  // The enumerator's value is the index: Interstitial is 0 and Rewarded is 1. Another format would
  // need a larger _slots.
  Slot& SlotOf(AdFormat format) { return _slots[static_cast<std::size_t>(format)]; }
  void Display(AdFormat format);

  AdsMode _mode;
  AdCanvas _canvas;
  bool _isAgeRestricted = false;
  bool _hasConsent = false;
  std::array<Slot, 2> _slots;
  // Set by Display and cleared on closing. While it is set, Show fails for both formats.
  std::optional<AdFormat> _formatOnScreen;
  Ref<Object> _banner;
};

}  // namespace tessaro
