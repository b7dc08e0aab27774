/*
 * Follows the privacy question from launch to answer, and the later change of an answer in the
 * settings. The outcome is read from three places: the stored consent value, the Ready flag and
 * the journal of recorded events. In these tests a stored 0 is an open question, 1 a player who
 * need not be asked, 2 consent and 3 a refusal. Helpers tap through the screens in their fixed
 * order, so a test has to be on the right screen before it calls one.
 */
#include "engine/canvas/label.h"
#include "engine/scene/stage.h"
#include "engine/storage/preferences.h"
#include "entity_model/contexts.h"
#include "journeys/journey.h"
#include "services/consent/pages/gdpr_popup.h"
#include "support/journal.h"

namespace tessaro {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr auto kConsentKey = "Tessaro.Gdpr.Consent";

class Consent : public Journey {
 protected:
  // Waits for the question and not for the game, since Ready stays false until the question is
  // answered.
  void LaunchInGermany() {
    _options.Launch.Device.Country = "DE";
    Launch();
    WaitForButton("OptInButton");
  }

  void WaitForTheGame() {
    WaitUntil("the game", [](const Snapshot& state) { return state.Ready && state.Popups.empty(); });
    Wait(1);
  }

  void OpenPrivacyFromSettings() {
    Tap("SettingsButton");
    Tap("GdprButton");
  }

  // Expects sharing to be switched on. Switching it off brings up a confirmation, while switching
  // it back on is done with SaveButton alone.
  void StopSharing() {
    Tap("ShareDataSwitch");
    Tap("SaveButton");
    Tap("ConfirmButton");
  }

  /// The middle of the link in the consent text.
  Vec2 FindLink() const {
    // Stays null unless an active object carries the popup, so this may only be called while the
    // question is on show.
    const Label* text = nullptr;
    Stage::Instance().Root().ForEachActive([&](const Object& object) {
      if (const auto* popup = object.Get<GdprPopup>()) text = popup->Text;
    });
    Vec2 sum(0);
    float count = 0;
    // Probes the canvas on a grid and averages the points that hit the link. The steps are finer
    // downwards because a line of text is much wider than it is high. Hits at x 100, 120 and 140
    // give a middle of 120.
    for (Vec2 point(0); point.y < 960; point.y += 4) {
      for (point.x = 0; point.x < 540; point.x += 20) {
        if (text->LinkAt(point) == nullptr) continue;
        sum += point;
        ++count;
      }
    }
    // Without a hit the mean would be zero divided by zero, and the tap would land nowhere
    // meaningful.
    if (count == 0) throw CommandError("The consent text has no link");
    return FlipY(sum / count);
  }
};

TEST_F(Consent, InGermanyNothingStartsOrIsRecordedBeforeTheAnswer) {
  for (int start = 0; start < 2; ++start) {  // Quitting is no answer.
    LaunchInGermany();
    Game().PressKey(Key::Escape);
    Wait(5);
    EXPECT_THAT(State().Popups, ElementsAre("GdprPopup"));
    EXPECT_FALSE(State().Ready);
    EXPECT_EQ(Stored(kConsentKey), "0");
  }
  // Checked before the tap, and over both launches together, since an event from either would
  // still be in the journal.
  EXPECT_THAT(ReadJournal(_data.Path()), IsEmpty());

  Tap("OptInButton");
  WaitForTheGame();
  EXPECT_EQ(Stored(kConsentKey), "2");
  EXPECT_THAT(ReadEvents(_data.Path()), Contains("firebase login"));

  Start();
  EXPECT_THAT(State().Popups, IsEmpty());
}

TEST_F(Consent, TheCountryAndTheStoredAnswerDecideWhoIsAsked) {
  struct Case {
    const char* Country;
    // Empty means that the key is absent, which is a different case from a saved 0.
    std::optional<int> Saved;
    int Forced;
    const char* Outcome;
  };
  // The country is compared with its case, so "gr" is not asked. A saved 1 or 3 stands, while in
  // Germany 4 and -1 count as no answer and become 0. Forced 1 asks even in the US, but 2 does
  // not.
  for (const Case& given : {Case{"US", {}, 0, "1"},
                            {"GR", {}, 0, "0"},
                            {"gr", {}, 0, "1"},
                            {"US", {}, 1, "0"},
                            {"US", {}, 2, "1"},
                            {"US", 0, 0, "1"},
                            {"US", 3, 0, "3"},
                            {"DE", 1, 0, "1"},
                            {"DE", 4, 0, "0"},
                            {"DE", -1, 0, "0"}}) {
    // The -99 only marks an absent value in the trace; -1 and 0 would be mistaken for saved ones.
    SCOPED_TRACE(fmt::format("{}, saved {}, forced {}", given.Country, given.Saved.value_or(-99), given.Forced));
    Quit();
    Save([&](Preferences& preferences) {
      // The case before has left its own outcome under this key. Without the deletion "GR" would
      // start from the 1 stored for "US".
      preferences.DeleteKey(kConsentKey);
      if (given.Saved) preferences.SetInt(kConsentKey, *given.Saved);
      preferences.SetInt("Gdpr.ForceGdprPopup", given.Forced);
    });
    _options.Launch.Device.Country = given.Country;
    Launch();
    WaitUntil("the question or the game", [](const Snapshot& state) { return state.Ready || !state.Popups.empty(); });
    EXPECT_EQ(Stored(kConsentKey), given.Outcome);
    EXPECT_EQ(State().Ready, given.Outcome != std::string("0"));
  }
}

TEST_F(Consent, OptingOutThroughTheLinkBeforeAnsweringNeedsNoRestart) {
  LaunchInGermany();
  Game().Tap(FindLink());
  StopSharing();
  // Confirming leads back to the privacy settings, which have to be saved once more to return to
  // the question.
  Tap("SaveButton");
  Tap("OptInButton");
  WaitForTheGame();

  EXPECT_THAT(State().Screens, IsEmpty());
  // OptInButton closes the question but does not overwrite the refusal made through the link.
  EXPECT_EQ(Stored(kConsentKey), "3");
  // Quitting first lets anything written on the way out, such as the end of a session, show up in
  // the journal too.
  Quit();
  EXPECT_THAT(ReadJournal(_data.Path()), IsEmpty());
}

TEST_F(Consent, AQuestionLeftOpenAtTheLastStartIsSettledOnlyByItsButton) {
  LaunchInGermany();
  // The second launch finds the 0 that the first one stored, so the question comes from a saved
  // state and not from a missing key.
  LaunchInGermany();
  Tap("PrivacySettingsButton");
  StopSharing();
  WaitForButton("SaveButton");
  // The refusal is stored at once, yet the game still waits for the button of the question.
  EXPECT_EQ(Stored(kConsentKey), "3");
  EXPECT_FALSE(State().Ready);

  Tap("ShareDataSwitch");
  Tap("SaveButton");
  Tap("OptInButton");
  WaitForTheGame();
  EXPECT_THAT(State().Screens, IsEmpty());
  EXPECT_THAT(ReadEvents(_data.Path()), Contains("firebase login"));
}

TEST_F(Consent, NothingIsRecordedFromTheMomentOfAnOptOut) {
  SaveCompletedLevels(1);
  Save([](Preferences& preferences) { preferences.SetInt(kConsentKey, 2); });
  _options.Launch.Device.Country = "DE";
  _options.Launch.Ads = AdsMode::None;  // Every retry of a load is an event.
  Start();
  OpenPrivacyFromSettings();
  StopSharing();
  // Taking the events leaves the journal empty, so whatever is found after the five seconds was
  // written after the opt-out. With no ads to load, a retry would fall into that time.
  EXPECT_THAT(TakeEvents(_data.Path()), Contains("firebase login"));
  Wait(5);
  Quit();
  EXPECT_THAT(ReadJournal(_data.Path()), IsEmpty());
}

TEST_F(Consent, TheLinkGoesDeadWithTheAnswer) {
  LaunchInGermany();
  Tap("OptInButton");
  // FindLink needs the popup to be active, so this tap lands while the question is still closing.
  Game().Tap(FindLink());
  EXPECT_THAT(State().Popups, testing::Not(Contains("GdprOptOutPopup")));
  WaitForTheGame();
}

TEST_F(Consent, KeepingSharingAfterAllChangesNothing) {
  LaunchInGermany();
  Tap("PrivacySettingsButton");
  Tap("ShareDataSwitch");
  // Twice, at the end that the screen sliding in covers last.
  const Vec2 save = State().FindButton("SaveButton")->Center - Vec2Int(180, 0);
  // The second tap must not open the confirmation twice, which is why exactly one screen is
  // expected.
  Game().Tap(save);
  Game().Tap(save);
  EXPECT_THAT(State().Screens, ElementsAre("GdprOptOutConfirmationScreen"));
  Tap("GoBackButton");
  Tap("SaveButton");
  WaitForButton("OptInButton");
  EXPECT_THAT(State().Screens, IsEmpty());
  EXPECT_EQ(Stored(kConsentKey), "0");
}

TEST_F(Consent, AChangeOfMindInTheSettingsCountsFromTheRestartItAsksFor) {
  SaveCompletedLevels(1);
  Save([](Preferences& preferences) { preferences.SetInt(kConsentKey, 2); });
  _options.Launch.Device.Country = "DE";
  Start();
  OpenPrivacyFromSettings();
  StopSharing();
  Wait(1);
  Game().PressKey(Key::Escape);
  Wait(1);
  // Escape does not dismiss the request to restart, and there is no button to leave it by.
  EXPECT_EQ(State().Screens.back(), "GdprRestartGame");
  EXPECT_THAT(State().Buttons, IsEmpty());
  EXPECT_EQ(Stored(kConsentKey), "3");

  Quit();
  // Drops the events recorded before the opt-out, so that the next run is judged alone.
  TakeEvents(_data.Path());
  Start();
  OpenPrivacyFromSettings();
  Tap("ShareDataSwitch");
  Tap("SaveButton");
  EXPECT_EQ(State().Screens.back(), "GdprRestartGame");
  EXPECT_EQ(Stored(kConsentKey), "2");
  Quit();
  // Consent is stored as 2 by now, but this run began with a refusal and has to stay silent to its
  // end.
  EXPECT_THAT(ReadJournal(_data.Path()), IsEmpty());

  Start();
  EXPECT_THAT(ReadEvents(_data.Path()), Contains("firebase login"));
}

TEST_F(Consent, ADeletionRequestOpensAMail) {
  LaunchInGermany();
  Tap("PrivacySettingsButton");
  Tap("DeleteButton");
  Wait(0.1);
  EXPECT_THAT(State().Urls, ElementsAre("mailto:privacy@example.com?subject=Delete%20Data%20Request"
                                        "&body=Hello%20Tindral%20Team,%0A%0A%20please%20delete%20all%20my%20data.%0A%0A"
                                        "IDFA:%2000000000-0000-0000-0000-000000000000%0A%0AGame:%20Tessaro"));
}

}  // namespace
}  // namespace tessaro
