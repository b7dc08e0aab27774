/*
 * Runs MaxAdProvider against a scripted client that keeps the provider's callbacks, so that a test
 * can fire them in an order of its choice. One test checks that loading waits for both the
 * client's start and the app's, the other that a rewarded request reports one ending.
 */
#include "services/ads/max_ad_provider.h"

#include "engine/tween/tweener.h"
#include "services/services_test.h"

namespace tessaro {
namespace {

/// A mediation client whose events the test raises, in orders that the stand-in never would.
struct ScriptedMediation : IAdMediation {
  // Keeps the callback without calling it; the test decides when the client has started.
  void Initialize(std::string_view, std::function<void()> onInitialized) override { FinishStarting = onInitialized; }
  void SetIsAgeRestrictedUser(bool) override {}
  void SetHasUserConsent(bool hasConsent) override { Consent = hasConsent; }
  void SetHandlers(AdFormat format, AdHandlers handlers) override {
    if (format == AdFormat::Rewarded) Rewarded = handlers;
  }
  void Load(AdFormat, std::string_view adUnitId) override { Loads.emplace_back(adUnitId); }
  // Reports an ad as ready whether or not one was loaded.
  bool IsReady(AdFormat, std::string_view) const override { return true; }
  void Show(AdFormat, std::string_view) override {}
  std::optional<AdFormat> FormatOnScreen() const override { return std::nullopt; }
  void CreateBanner(std::string_view, BannerPlacement) override {}
  void ShowBanner(std::string_view) override {}
  void HideBanner(std::string_view) override {}
  void DestroyBanner(std::string_view) override {}
  void ShowMediationDebugger() override {}

  std::function<void()> FinishStarting;
  // Empty until the provider passes consent on, which tells a refusal from no answer at all.
  std::optional<bool> Consent;
  AdHandlers Rewarded;
  std::vector<std::string> Loads;
};

class MaxAdProviderTest : public ServicesTest {
 protected:
  // The answer is no, yet it settles consent, and ads are still loaded.
  MaxAdProviderTest() { _app.SetContinueWithGdprConsent(false); }

  Tweener _tweener;
  ScriptedMediation _mediation;
  MaxAdProvider _provider{_contexts, _mediation};
};

TEST_F(MaxAdProviderTest, LoadsNothingUntilTheClientHasStartedAndBeenToldOfConsent) {
  _provider.OnAnyAppInitialized({});
  EXPECT_THAT(_mediation.Loads, testing::IsEmpty());
  _mediation.FinishStarting();
  EXPECT_EQ(_mediation.Consent, false);
  EXPECT_THAT(_mediation.Loads, testing::ElementsAre("android-interstitial", "android-rewarded"));
}

TEST_F(MaxAdProviderTest, ARewardedRequestEndsOnceWhateverFollows) {
  // The opposite order to the test above: here the client starts before the app does.
  _mediation.FinishStarting();
  _provider.OnAnyAppInitialized({});
  std::vector<std::string> endings;
  const auto request = [&] {
    _provider.ShowRewardedVideo(
        "Hint", [&](bool isEarned) { endings.emplace_back(isEarned ? "earned" : "forfeited"); },
        [&] { endings.emplace_back("failed"); });
  };

  request();
  _mediation.Rewarded.ReceivedReward({});
  _mediation.Rewarded.Hidden();
  // The request has ended as earned, so a later load failure must not add "failed".
  _mediation.Rewarded.LoadFailed(1);

  request();
  _mediation.Rewarded.DisplayFailed(1);
  // Hiding an ad that could not be shown must not add "forfeited" to the failure.
  _mediation.Rewarded.Hidden();

  EXPECT_THAT(endings, testing::ElementsAre("earned", "failed"));
}

}  // namespace
}  // namespace tessaro
