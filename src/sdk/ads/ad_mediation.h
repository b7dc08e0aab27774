#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace tessaro {

/// The kinds of advertisement that cover the screen.
enum class AdFormat { Interstitial, Rewarded };

enum class BannerPlacement { TopCenter, BottomCenter };

/// What the player has earned by watching a rewarded video to its end.
struct AdReward {
  std::string Label;
  int Amount = 0;
};

/// What to call as the ads of one format come and go. Every handler is called on the main thread, and may be empty.
struct AdHandlers {
  std::function<void()> Loaded;
  std::function<void()> Displayed;
  std::function<void()> Clicked;
  std::function<void(const AdReward&)> ReceivedReward;  ///< For rewarded videos only, before `Hidden`.
  std::function<void()> Hidden;
  std::function<void(int errorCode)> LoadFailed;
  std::function<void(int errorCode)> DisplayFailed;
};

/// The ad-mediation client. It holds at most one loaded ad of each format, which showing uses up.
class IAdMediation {
 public:
  virtual ~IAdMediation() = default;

  /// `onInitialized` is called later, on the main thread.
  virtual void Initialize(std::string_view sdkKey, std::function<void()> onInitialized) = 0;

  virtual void SetIsAgeRestrictedUser(bool isAgeRestricted) = 0;
  virtual void SetHasUserConsent(bool hasConsent) = 0;

  virtual void SetHandlers(AdFormat format, AdHandlers handlers) = 0;
  virtual void Load(AdFormat format, std::string_view adUnitId) = 0;
  virtual bool IsReady(AdFormat format, std::string_view adUnitId) const = 0;
  virtual void Show(AdFormat format, std::string_view adUnitId) = 0;

  /// The kind of ad that covers the screen, if one does.
  virtual std::optional<AdFormat> FormatOnScreen() const = 0;

  virtual void CreateBanner(std::string_view adUnitId, BannerPlacement placement) = 0;
  virtual void ShowBanner(std::string_view adUnitId) = 0;
  virtual void HideBanner(std::string_view adUnitId) = 0;
  virtual void DestroyBanner(std::string_view adUnitId) = 0;

  /// Opens the client's own page about its state, for developers.
  virtual void ShowMediationDebugger() = 0;
};

}  // namespace tessaro
