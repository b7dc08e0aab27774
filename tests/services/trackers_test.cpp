/*
 * Checks what the tracking operations write to the log and to the journal. Operations lists each
 * call with its log line and its events in tracker order; one test runs the list with consent,
 * another before consent and after an opt-out. The remaining tests cover an event sent before its
 * client has started and the extra events at certain interstitial counts. TakeEvents also empties
 * the journal, so each check sees just what came since the last one.
 */
#include <limits>

#include "ecs/support/logger.h"
#include "services/services_test.h"

namespace tessaro {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// An expected event reads as service, name, value and parameters; a missing value and empty
// parameters are left out, as in "engine rate".
struct Operation {
  std::function<void(TrackingService&)> Call;
  std::string LogLine;
  std::vector<std::string> Events;
};

// Covers the operations that take just a level and reach the same two services. Facebook gets the
// level as the text "7", Firebase as the number 7.
Operation LevelOperation(void (TrackingService::*call)(int), const std::string& logName, const std::string& event) {
  return {[call](TrackingService& service) { (service.*call)(7); },
          logName + " : 7",
          {"facebook " + event + R"( {"level":"7"})", "firebase " + event + R"( {"level":7})"}};
}

std::vector<Operation> Operations() {
  // The amounts are floats widened to double, so 0.01F appears as 0.009999999776482582, while the
  // Facebook value stays a float and reads 0.01. Each text starts with a blank because it is
  // appended to an event name.
  const std::string interstitial =
      R"( {"content":"Here","content_type":"inters","currency":"USD","value":0.009999999776482582,"theme":"Default"})";
  const std::string video =
      R"( {"content":"Here","content_type":"rewarded_video","currency":"USD","value":0.019999999552965164,"theme":"Default"})";
  const std::string interstitialClick =
      R"( {"content":"Here","content_type":"interclick","currency":"USD","value":0.10000000149011612})";
  const std::string videoClick =
      R"( {"content":"Here","content_type":"rewarded_video_click","currency":"USD","value":0.10000000149011612})";
  // The log line of the shown interstitial expects a total of 1, so the count must be 0 before the
  // list is run against it, and the list can hold that call only once. Firebase gets two events
  // with the same parameters for a shown or clicked ad: view_item and one of its own.
  return {
      LevelOperation(&TrackingService::TrackDailyLevelComplete, "TrackDailyLevelComplete", "daily_level_complete"),
      LevelOperation(&TrackingService::TrackAllLevelsCompleted, "TrackCompleteAllLevels", "Completed_all_levels"),
      LevelOperation(&TrackingService::TrackRetryLevel, "TrackRetryLevel", "retry_level"),
      LevelOperation(&TrackingService::TrackSkipLevel, "TrackSkipLevel", "skip_level"),
      LevelOperation(&TrackingService::TrackTutorialComplete, "TrackTutorialComplete", "tutorial_complete"),
      {[](auto& service) { service.TrackLevelComplete(7); },
       "TrackLevelComplete : 7",
       {R"(adjust level-complete-token {"level":"7"})", R"(facebook level_complete {"level":"7"})",
        R"(firebase level_complete {"level":7})"}},
      {[](auto& service) { service.TrackInterstitialShow("Here"); },
       "TrackInterstitialShow- trigger: Here - total: 1",
       {R"(adjust ad-watched-token {"ad_type":"interstitial","ad_location":"Here"})",
        R"(facebook AdImpression 0.01 {"ad_type":"inters","fb_content_type":"Here","theme":"Default"})",
        "firebase view_item" + interstitial, "firebase interstitial_show" + interstitial,
        R"(engine interstitial_show {"theme":"Default"})"}},
      {[](auto& service) { service.TrackInterstitialClick("Here"); },
       "TrackInterstitialClick",
       {R"(tenjin interclick "Here")", R"(adjust ad-clicked-token {"ad_type":"interstitial","ad_location":"Here"})",
        R"(facebook AdClick 0.1 {"ad_type":"inters","fb_content_type":"Here"})",
        "firebase view_item" + interstitialClick, "firebase interstitial_click" + interstitialClick}},
      {[](auto& service) { service.TrackInterstitialFail("Here", "-1"); },
       "TrackInterstitialFail",
       {R"(facebook interstitial_fail {"error":"-1","fb_content_type":"Here"})",
        R"(firebase interstitial_fail {"content":"Here","error":"-1"})", R"(engine interstitial_fail {"error":"-1"})"}},
      {[](auto& service) { service.TrackRewardedVideoShow("Here"); },
       "TrackRewardedVideoShow- trigger: Here",
       {R"(facebook AdImpression 0.02 {"ad_type":"rewarded_video","fb_content_type":"Here","theme":"Default"})",
        "firebase view_item" + video, "firebase rewarded_video_show" + video,
        R"(engine rewarded_video_show {"theme":"Default"})"}},
      {[](auto& service) { service.TrackRewardedVideoComplete("Here"); },
       "TrackRewardedVideoComplete",
       {R"(adjust ad-watched-token {"ad_type":"rewarded","ad_location":"Here"})"}},
      {[](auto& service) { service.TrackRewardedVideoClick("Here"); },
       "TrackRewardedVideoClick",
       {"tenjin rewardedclick", R"(adjust ad-clicked-token {"ad_type":"rewarded","ad_location":"Here"})",
        R"(facebook AdClick 0.1 {"ad_type":"rewarded_video","fb_content_type":"Here"})",
        "firebase view_item" + videoClick, "firebase rewarded_video_click" + videoClick}},
      {[](auto& service) { service.TrackRewardedVideoFail("Here", "-1"); },
       "TrackRewardedVideoFail",
       {R"(facebook rewarded_video_fail {"error":"-1","fb_content_type":"Here"})",
        R"(firebase rewarded_video_fail {"content":"Here","error":"-1"})",
        R"(engine rewarded_video_fail {"error":"-1"})"}},
      {[](auto& service) { service.TrackRate(); }, "TrackRate", {"facebook rate", "firebase rate", "engine rate"}},
      {[](auto& service) { service.TrackSessionStart(); },
       "TrackSessionStart",
       {"tenjin connect", "facebook session_start", "firebase login", "engine session_start"}},
      {[](auto& service) { service.TracKSessionEnd(59); },
       "TrackSessionEnd - duration: 59",
       {R"(facebook session_end {"duration":59})", R"(firebase session_end {"value":59})",
        R"(engine session_end {"duration":59})"}},
      {[](auto& service) { service.TrackXpromo({.Name = "Other"}); },
       "TrackXpromo Other",
       {R"(facebook fb_mobile_add_to_wishlist {"fb_content_id":"xpromo","fb_content_type":"Other"})",
        R"(firebase add_to_wishlist {"content_type":"Other"})", R"(engine xpromo {"xpromo":"Other"})"}},
  };
}

class TrackersTest : public ServicesTest {
 protected:
  TrackersTest() {
    // The count has to exist before an interstitial is tracked, and the expected total of 1 needs
    // it to start at 0.
    _app.SetInterstitialsSeen(0);
    // No start-up systems run in this fixture, so the Adjust client is started by hand.
    _sdks.Adjust().Start({});
  }

  void SetConsent(bool consent) {
    _tracking.SetGdprConsent(consent);
    // The Facebook client finishes starting in this update; until then its events wait.
    _sdks.Update();
  }

  /// What is reported before the interstitial's own five events.
  std::vector<std::string> MilestonesAfter(int seen) {
    _app.ReplaceInterstitialsSeen(seen);
    // Showing one more raises the count, so 9 seen leads to the milestone for 10.
    _tracking.TrackInterstitialShow("Here");
    std::vector<std::string> events = TakeEvents();
    // The five are one from Adjust, one from Facebook, two from Firebase and one from the engine,
    // and they come last. Consent must be on: with fewer than five events the unsigned subtraction
    // would wrap around.
    events.resize(events.size() - 5);
    return events;
  }
};

TEST_F(TrackersTest, EveryOperationBecomesItsEventsInTheOrderOfTheTrackers) {
  SetConsent(true);
  std::string log;
  // Keeps just the latest line, so the debug tracker's line must be the last one an operation
  // logs.
  const LogAppender appender([&](std::string_view line) { log = line; });
  for (const Operation& operation : Operations()) {
    operation.Call(_tracking);
    EXPECT_THAT(log, testing::EndsWith("DebugTracker: " + operation.LogLine));
    EXPECT_EQ(TakeEvents(), operation.Events);
  }
}

TEST_F(TrackersTest, NothingIsRecordedBeforeConsentNorAfterAnOptOut) {
  // These calls must be dropped, not held back: the later consent would otherwise bring them into
  // the journal, which has to be empty at the end.
  for (const Operation& operation : Operations()) operation.Call(_tracking);
  SetConsent(false);
  EXPECT_FALSE(_sdks.Facebook().IsInitialized());
  SetConsent(true);
  // The opt-out comes after the clients have started and must silence them all the same.
  SetConsent(false);
  for (const Operation& operation : Operations()) operation.Call(_tracking);
  _sdks.Update();
  EXPECT_THAT(TakeEvents(), IsEmpty());
}

TEST_F(TrackersTest, AnAppEventWaitsForItsClientToStart) {
  // Calls the service directly, because SetConsent would also run the update that starts the
  // client.
  _tracking.SetGdprConsent(true);
  _tracking.TrackRate();
  EXPECT_THAT(TakeEvents(), Not(Contains(HasSubstr("facebook"))));
  _sdks.Update();
  // The waiting event arrives now. Those of the other services were taken by the check before.
  EXPECT_THAT(TakeEvents(), ElementsAre("facebook rate"));
}

TEST_F(TrackersTest, InterstitialsAreCountedWithThreeMilestonesAndNoOverflow) {
  SetConsent(true);
  // The tenth goes to Facebook and Firebase; the 25th and the 100th also go to Tenjin.
  EXPECT_THAT(MilestonesAfter(9),
              ElementsAre(R"(facebook fb_mobile_level_achieved {"fb_level":"10_inters"})", "firebase 10_inters"));
  EXPECT_THAT(
      MilestonesAfter(24),
      ElementsAre("tenjin 25_inters", R"(facebook fb_mobile_achievement_unlocked {"fb_description":"25_inters"})",
                  "firebase 25_inters"));
  EXPECT_THAT(
      MilestonesAfter(99),
      ElementsAre("tenjin 100_inters", R"(facebook fb_mobile_complete_registration {"fb_description":"100_inters"})",
                  "firebase 100_inters"));
  EXPECT_EQ(_app.interstitialsSeen().Value, 100);

  // These lead to 9, 11, 26 and 101, right beside the milestones, which therefore fire on the
  // exact count and do not repeat. The largest int stays as it is instead of overflowing, and its
  // five regular events are still recorded.
  for (const int seen : {8, 10, 25, 100, std::numeric_limits<int>::max()})
    EXPECT_THAT(MilestonesAfter(seen), IsEmpty()) << seen;
  EXPECT_EQ(_app.interstitialsSeen().Value, std::numeric_limits<int>::max());
}

}  // namespace
}  // namespace tessaro
