/*
 * Drives the ad service inside a running game, with ads that work, never load or fail to display.
 * The fixture launches in the chosen mode and empties the event journal, so later reads hold the
 * test's own events. Interstitials report through a completion callback and videos append their
 * outcome to a shared list, in order. Time is moved by hand to step over the edges of the ad-free
 * window, whose length and number of skips come from the game config.
 */
#include "app/config/game_config.h"
#include "app/views/view.h"
#include "journeys/journey.h"
#include "services/ads/ad_button.h"
#include "services/ads/ad_service.h"
#include "support/journal.h"

namespace tessaro {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

class Ads : public Journey, public Mortal {
 protected:
  void StartWith(AdsMode mode) {
    SaveCompletedLevels(3);
    _options.Launch.Ads = mode;
    Start();
    // Empties the journal of what the launch wrote, so that the event counts in the tests start
    // from zero.
    TakeEvents(_data.Path());
  }

  static const IGameConfig& Config() { return Contexts::sharedInstance().config().game(); }

  /// Asks for an interstitial, sits through it if one comes, and tells whether one did.
  bool InterstitialComes() {
    // The callback must run exactly once either way: at once if the interstitial is skipped, or
    // after its close button if it is shown. The wait therefore ends on whichever comes first, the
    // callback or an ad on screen.
    int completions = 0;
    AdService::Instance().ShowInterstitial(*this, "Test", [&] { ++completions; });
    WaitUntil("an answer", [&](const Snapshot& state) { return completions > 0 || state.Ad; });
    const bool comes = State().Ad == "interstitial";
    if (comes) {
      Tap("AdCloseButton");
      Wait(0.2);
    }
    EXPECT_EQ(completions, 1);
    return comes;
  }

  void RequestVideo() {
    AdService::Instance().ShowRewardedVideo(
        *this, "Test", [this](bool isEarned) { _endings.emplace_back(isEarned ? "earned" : "forfeited"); },
        [this] { _endings.emplace_back("failed"); });
  }

  void WatchVideo() {
    RequestVideo();
    WatchAd();
    Wait(0.2);  // For the next one to load.
  }

  std::vector<std::string> _endings;
};

TEST_F(Ads, InterstitialsAreSkippedInTheAdFreeWindowUntilItOrItsSkipsRunOut) {
  StartWith(AdsMode::Ok);
  // Uses up the permitted skips while hardly any time passes, so the interstitial that follows is
  // due to the skips alone.
  for (int skip = 0; skip < Config().AdFreeSkips; ++skip) ASSERT_FALSE(InterstitialComes()) << skip;
  EXPECT_TRUE(InterstitialComes());

  // The interstitial just shown has opened a new window: one second before its end a request is
  // still skipped, and at its end an ad comes.
  Game().MoveClock(Config().AdFreeSeconds - 1);
  EXPECT_FALSE(InterstitialComes());
  Game().MoveClock(1);
  EXPECT_TRUE(InterstitialComes());

  // A clock set far back must not make an ad due. The stored count of 2 matches the two
  // interstitials shown above.
  Game().MoveClock(-10.0 * Config().AdFreeSeconds);
  EXPECT_FALSE(InterstitialComes());
  EXPECT_EQ(Stored("Tessaro.Ads.InterstitialsSeen"), "2");
}

TEST_F(Ads, AnEarnedVideoBuysHalfAWindowButNeverShortensOne) {
  StartWith(AdsMode::Ok);
  WatchVideo();
  // Three quarters of a window is more than the half a video buys, so a skip here shows that the
  // longer window from the launch was kept.
  Game().MoveClock(Config().AdFreeSeconds * 0.75);
  EXPECT_FALSE(InterstitialComes());

  Game().MoveClock(1000);
  WatchVideo();
  // Measured from the second video, this is one second short of half a window. The next move goes
  // one second past it, and the ad comes.
  Game().MoveClock(Config().AdFreeSeconds / 2 - 1);
  EXPECT_FALSE(InterstitialComes());
  Game().MoveClock(2);
  EXPECT_TRUE(InterstitialComes());

  EXPECT_THAT(_endings, ElementsAre("earned", "earned"));
  EXPECT_THAT(ReadEvents(_data.Path()),
              Contains(R"(adjust ad-watched-token {"ad_type":"rewarded","ad_location":"Test"})").Times(2));
}

TEST_F(Ads, AVideoCoversTheGameAndEarnsNothingWhenClosedEarly) {
  StartWith(AdsMode::Ok);
  // Runs the launch window out first. Otherwise the interstitial at the end would be skipped
  // anyway and could not show that the closed video bought no time.
  Game().MoveClock(Config().AdFreeSeconds);
  RequestVideo();
  WaitForButton("AdCloseButton");
  // Neither Escape nor the tap on LearnMoreButton may end the video: two seconds later it is still
  // on and counting down.
  Game().PressKey(Key::Escape);
  Tap("LearnMoreButton");
  Wait(2);
  EXPECT_EQ(State().Ad, "rewarded");
  EXPECT_THAT(State().Texts, Contains("Reward in 1"));
  EXPECT_EQ(State().Buttons.size(), 2);

  Tap("AdCloseButton");
  Wait(2);
  EXPECT_THAT(_endings, ElementsAre("forfeited"));
  EXPECT_THAT(State().Popups, IsEmpty());
  EXPECT_TRUE(HasButton("PlayButton"));
  EXPECT_THAT(ReadEvents(_data.Path()),
              testing::AllOf(Contains("tenjin rewardedclick"), Not(Contains(HasSubstr("ad-watched")))));
  EXPECT_TRUE(InterstitialComes());
}

TEST_F(Ads, AnAdButtonPaysOnlyForAWholeVideoAndRestsWhileThereIsNone) {
  StartWith(AdsMode::Ok);
  Contexts& contexts = Contexts::sharedInstance();
  AdButton* button = nullptr;
  // The builder runs during the call and hands the button out through the captured pointer, which
  // the listener calls below rely on.
  contexts.game().appCanvasEntity().view().Value->GetObject().Instantiate("Page", [&](Object& page) {
    button = &AddAdButton(page, "TestButton", "Test", {}, {400, 150});
  });
  Wait(0.1);
  EXPECT_FALSE(HasButton("TestButton")) << "Nobody would pay";

  int payments = 0;
  button->AddClickListener(*this, [&] { ++payments; });
  Tap("TestButton");
  // Closing early must leave the button usable, as the next tap opens a second video while nothing
  // has been paid yet.
  Tap("AdCloseButton");
  Tap("TestButton");
  EXPECT_EQ(payments, 0);
  // The payment below still arrives, so the listeners that count are those present at the tap and
  // not those left when the video ends.
  button->RemoveAllClickListeners();  // As its page does when another covers it.
  WatchAd();
  EXPECT_EQ(payments, 1);

  button->AddClickListener(*this, [] {});
  WaitForButton("TestButton");
  contexts.app().isRewardedVideoAvailable(false);
  Wait(1);
  EXPECT_FALSE(HasButton("TestButton"));
  contexts.app().isRewardedVideoAvailable(true);
  WaitForButton("TestButton");
}

TEST_F(Ads, WhenNoneLoadsThePlayerIsToldAndLoadingIsTriedEveryTwoSeconds) {
  StartWith(AdsMode::None);
  // The time holds two attempts at two-second intervals, hence the two failures expected.
  Wait(4.2);
  EXPECT_THAT(ReadEvents(_data.Path()),
              Contains(R"(firebase rewarded_video_fail {"content":"","error":"204"})").Times(2));

  Game().MoveClock(Config().AdFreeSeconds);
  EXPECT_FALSE(InterstitialComes());
  RequestVideo();
  // The failure is reported within the request itself; only the popup needs waiting for.
  EXPECT_THAT(_endings, ElementsAre("failed"));
  WaitForButton("OkButton");
  EXPECT_THAT(State().Popups, ElementsAre("NoAdsPopup"));
  Tap("OkButton");
  WaitForButton("PlayButton");
}

TEST_F(Ads, AnAdThatFailsToDisplayLetsTheGameGoOnAndStaysDue) {
  StartWith(AdsMode::Broken);
  RequestVideo();
  Tap("OkButton");
  EXPECT_THAT(_endings, ElementsAre("failed"));

  Game().MoveClock(Config().AdFreeSeconds);
  // A failed display must not open a new ad-free window. If it did, the second request would be
  // skipped without an attempt and the journal would hold one interstitial_fail instead of two.
  for (int attempt = 0; attempt < 2; ++attempt) {
    EXPECT_FALSE(InterstitialComes());
    Wait(2.5);
  }
  EXPECT_TRUE(HasButton("PlayButton"));
  EXPECT_THAT(ReadEvents(_data.Path()),
              Contains(R"(firebase interstitial_fail {"content":"Test","error":"500"})").Times(2));
  EXPECT_EQ(Stored("Tessaro.Ads.InterstitialsSeen"), "0");
}

}  // namespace
}  // namespace tessaro
