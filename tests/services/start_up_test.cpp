/*
 * Runs the start-up systems of the services in a pipeline, once with stepped and once with
 * threaded callbacks, and checks when the game may go on. Begin adds the systems and settles
 * consent, RunFrame plays one frame, and RunUntil repeats it until a condition holds. The tests
 * then look at the app's flags, the captured log and the recorded events.
 */
#include <thread>

#include "app/runtime/queue_on_main_thread_system.h"
#include "app/startup/all_services_initialized_system.h"
#include "ecs/support/logger.h"
#include "entity_events/features.h"
#include "services/messaging/init_firebase_system.h"
#include "services/services_test.h"
#include "services/tracking/start_up/init_adjust_system.h"
#include "services/tracking/start_up/init_facebook_system.h"
#include "services/tracking/tracking_system.h"

namespace tessaro {
namespace {

using testing::HasSubstr;
using testing::Not;

/// The analytics client of a device that lacks what it needs.
struct UnavailableAnalytics : IFirebaseClient {
  void CheckDependencies(std::function<void(const DependencyStatus&)> onChecked) override {
    // Answers within the call itself, with a status that makes the check fail.
    onChecked({.Name = "Outdated"});
  }
  void SetCollectionEnabled(bool) override {}
  void LogEvent(std::string_view, const EventParameters&) override {}
};

class ServiceStartUp : public ServicesTest, public testing::WithParamInterface<CallbackMode> {
 protected:
  ServiceStartUp() : ServicesTest(GetParam()) {}
  // Callbacks may run on another thread, so they stop before the log and the pipeline are
  // destroyed. The base class would be too late, since its members go after these.
  ~ServiceStartUp() override { _sdks.StopCallbacks(); }

  void Begin(bool consent, IFirebaseClient& analytics) {
    _pipeline.Add<InitAdjustSystem>(_contexts, _sdks.Adjust());
    _pipeline.Add<InitFacebookSystem>(_contexts, _sdks.Facebook());
    _pipeline.Add<InitFirebaseSystem>(_contexts, analytics, _sdks.Push());
    _pipeline.Add<TrackingSystem>(_contexts);
    _pipeline.Add<QueueOnMainThreadSystem>(_contexts);
    _pipeline.Add<AllServicesInitializedSystem>(_contexts);
    _pipeline.Add<AppCleanupSystems>(_contexts);
    _pipeline.Initialize();
    // One frame without a consent answer shows that start-up waits for it.
    RunFrame();
    EXPECT_FALSE(_app.areAllServicesInitialized()) << "before consent is settled";
    _app.SetContinueWithGdprConsent(consent);
  }

  // Delivers the callbacks first, so that the systems can react in the same frame. Messages are
  // counted before Cleanup, which removes them; afterwards the group would be empty.
  void RunFrame() {
    _sdks.Update();
    _pipeline.Execute();
    _messagesSeen += _messages.count();
    _pipeline.Cleanup();
  }

  /// Runs one frame more, in which the systems early in the pipeline hear of it.
  void RunUntil(const std::function<bool()>& holds) {
    for (int frames = 0; !holds(); ++frames) {
      // Gives up after 10,000 frames, at least ten seconds with the pauses. The assertion leaves
      // only this method, so the test goes on to its own checks.
      ASSERT_LT(frames, 10'000);
      RunFrame();
      // Gives the callback thread time to work; in stepped mode the frames alone would do.
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    RunFrame();
  }

  // Declared before the appender that writes to it, so it is also destroyed after it.
  std::string _log;
  LogAppender _appender{[this](std::string_view line) { _log += line; }};
  Group<AppEntity> _messages = _app.GetGroup(AppMatcher::FirebaseMessagingMessage());
  int _messagesSeen = 0;
  Systems _pipeline;
};

TEST_P(ServiceStartUp, WithConsentEveryClientStartsAndPushMessagesArrive) {
  // Set before Begin, since the app token must stay out of the log even at this level.
  _config.Service.AdjustLogLevel = AttributionLogLevel::Verbose;
  Begin(true, _sdks.Firebase());
  RunUntil([this] { return _app.areAllServicesInitialized() && _messagesSeen > 0; });

  EXPECT_EQ(_app.firebaseMessagingToken().Value, "local-device");
  // Exactly one over all frames, so a message is neither lost nor seen twice.
  EXPECT_EQ(_messagesSeen, 1);
  EXPECT_TRUE(_messages.empty());
  _tracking.TrackLevelComplete(1);
  EXPECT_THAT(TakeEvents(), testing::ElementsAre(HasSubstr("adjust"), HasSubstr("facebook"), HasSubstr("firebase")));
  EXPECT_THAT(_log, Not(HasSubstr(_config.Service.AdjustAppToken)));
}

TEST_P(ServiceStartUp, WithoutConsentOnlyMessagingStarts) {
  Begin(false, _sdks.Firebase());
  // The messaging token arrives although consent was refused.
  RunUntil([this] { return _app.areAllServicesInitialized() && _app.hasFirebaseMessagingToken(); });

  EXPECT_FALSE(_sdks.Facebook().IsInitialized());
  EXPECT_THAT(_log, Not(HasSubstr("AdjustEnvironment")));
}

TEST_P(ServiceStartUp, AFailedDependencyCheckDoesNotHoldTheGameUp) {
  UnavailableAnalytics analytics;
  Begin(true, analytics);
  // The failed check still counts as an answer, so start-up completes, but no messaging token
  // follows.
  RunUntil([this] { return _app.areAllServicesInitialized(); });

  EXPECT_THAT(_log, HasSubstr("Could not resolve all Firebase dependencies: Outdated"));
  EXPECT_FALSE(_app.hasFirebaseMessagingToken());
}

INSTANTIATE_TEST_SUITE_P(Callbacks, ServiceStartUp, testing::Values(CallbackMode::Stepped, CallbackMode::Threaded),
                         [](const auto& mode) { return mode.param == CallbackMode::Stepped ? "Stepped" : "Threaded"; });

}  // namespace
}  // namespace tessaro
