/*
 * Sets the clock by hand and checks when the login gift popup opens and closes. Another LaunchAt
 * plays the next run over the same store, while SetClock with PauseAndResume plays a return to a
 * game that is still running.
 */
#include "app/shell_fixture.h"
#include "progression/login_gift/login_gifts_feature.h"

namespace tessaro {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class LoginGiftSystemsTest : public ShellFixture {
 protected:
  LoginGiftSystemsTest() {
    _config.Game.LoginGiftCooldownInHours = 24;
    LaunchAt("03/05/2026 08:00:00");
  }

  void LaunchAt(std::string_view time) {
    SetClock(time);
    Restart();
    AddSystems<LoginGiftsFeature, GameCleanupSystems>();
    // Outlasts the popup's delay, which the first test places between 0.4 and 0.6.
    Wait(1);
  }

  static std::vector<std::string> Popups() { return OpenViews(GameMatcher::Modal()); }
};

TEST_F(LoginGiftSystemsTest, TheFirstGiftComesOneCooldownAfterTheFirstStart) {
  EXPECT_EQ(Store().GetString("LoginGifts.LastGift"), "639082944000000000");
  LaunchAt("03/06/2026 07:59:59");
  EXPECT_THAT(Popups(), IsEmpty());

  SetClock("03/06/2026 08:00:00");
  PauseAndResume();
  Wait(0.4F);
  EXPECT_THAT(Popups(), IsEmpty());
  Wait(0.2F);
  EXPECT_THAT(Popups(), ElementsAre("LoginGiftPopup"));
}

TEST_F(LoginGiftSystemsTest, TwoQuickReturnsOpenOnePopupWhichAClockSetBackCloses) {
  SetClock("03/07/2026 08:00:00");
  PauseAndResume();
  PauseAndResume();
  Wait(1);
  EXPECT_THAT(Popups(), ElementsAre("LoginGiftPopup"));

  // One hour after the stored start the gift is not due, so the popup closes without a wait.
  SetClock("03/05/2026 09:00:00");
  PauseAndResume();
  EXPECT_THAT(Popups(), IsEmpty());
}

TEST_F(LoginGiftSystemsTest, AnUnreadableTimeMakesTheGiftDueAndAClaimRestartsTheCooldown) {
  for (const char* text : {"letters", "-5", "9223372036854775807"}) {
    Store().SetString("LoginGifts.LastGift", text);
    LaunchAt("03/05/2026 09:00:00");
    EXPECT_THAT(Popups(), ElementsAre("LoginGiftPopup")) << text;
  }

  Game().ReplaceLastLoginGift(_clock.Time);
  RunFrames();
  // This is 23.5 hours after the claim at 09:00 the day before, half an hour short of the
  // cooldown.
  LaunchAt("03/06/2026 08:30:00");
  EXPECT_THAT(Popups(), IsEmpty());
}

}  // namespace
}  // namespace tessaro
