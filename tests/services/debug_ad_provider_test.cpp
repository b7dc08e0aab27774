/*
 * Steps a Tweener by hand to check when the debug provider reports its ads and offers the next
 * video, without real waiting.
 */
#include "services/ads/debug_ad_provider.h"

#include "engine/tween/tweener.h"
#include "services/services_test.h"

namespace tessaro {
namespace {

class DebugAdProviderTest : public ServicesTest {
 protected:
  Tweener _tweener;
  DebugAdProvider _provider{_contexts};
};

TEST_F(DebugAdProviderTest, AdsSucceedAfterASecondAndTheNextVideoIsThereAfterThree) {
  _app.SetInterstitialsSeen(0);
  EXPECT_TRUE(_app.isRewardedVideoAvailable());
  std::vector<bool> results;
  const auto note = [&](bool result) { results.push_back(result); };
  _provider.ShowInterstitial("Continue", note);
  _provider.ShowRewardedVideo("Hint", note, {});
  // The interstitial is counted at once, before its result arrives.
  EXPECT_EQ(_app.interstitialsSeen().Value, 1);

  // The steps add up to 0.9, 1.1, 2.9 and 3.1, just before and just after one and three seconds.
  _tweener.Update(0.9F);
  EXPECT_THAT(results, testing::IsEmpty());
  _tweener.Update(0.2F);
  EXPECT_THAT(results, testing::ElementsAre(true, true));
  _tweener.Update(1.8F);
  EXPECT_FALSE(_app.isRewardedVideoAvailable());
  _tweener.Update(0.2F);
  EXPECT_TRUE(_app.isRewardedVideoAvailable());
}

}  // namespace
}  // namespace tessaro
