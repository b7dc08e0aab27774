/*
 * Follows the login gift from its cooldown to the coins that land in the money display. Each test
 * starts with a running game and seven completed levels, then stays away for the configured
 * cooldown to bring the popup up. Claims are checked by the money they leave, and the last tests
 * look at scene objects directly, because a snapshot does not tell where coins fly.
 */
#include "app/config/game_config.h"
#include "app/config/view_config.h"
#include "journeys/active_objects.h"
#include "journeys/journey.h"
#include "progression/money/money_view.h"
#include "progression/money/wallet.h"

namespace tessaro {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class LoginGift : public Journey {
 protected:
  void SetUp() override {
    SaveCompletedLevels(7);
    Start();
  }

  static double CooldownSeconds() { return GameConfig().LoginGiftCooldownInHours * 3600.0; }

  void ComeBackForAGift() {
    StayAway(CooldownSeconds());
    WaitForPage("LoginGiftPopup");
  }
};

TEST_F(LoginGift, ItWaitsUntilItIsTakenAndThenForAnotherCooldown) {
  StayAway(CooldownSeconds() - 60);
  Wait(1);
  EXPECT_THAT(State().Popups, IsEmpty());
  // The two absences add up to exactly one cooldown, so the gift is now due.
  StayAway(60);
  WaitForPage("LoginGiftPopup");
  Tap("BackButton");

  _options.Time = *ParseIsoTime("2026-03-06T10:00:00Z");
  Start();
  WaitForPage("LoginGiftPopup");
  const Vec2 claim = State().FindButton("ClaimButton")->Center;
  // Two taps with no frame asked for between them must pay 40 once, not 80.
  Game().Tap(claim);
  Game().Tap(claim);
  Wait(2);
  EXPECT_THAT(State().Popups, IsEmpty());
  EXPECT_THAT(State().Texts, testing::Contains("40"));

  // The clock starts at the same time as in the run before, so a gift here would mean that the
  // claim was not stored.
  Start();
  Wait(1);
  EXPECT_THAT(State().Popups, IsEmpty());
  EXPECT_EQ(State().Money, 40);
}

TEST_F(LoginGift, AWholeVideoMultipliesIt) {
  ComeBackForAGift();
  EXPECT_THAT(State().Texts, testing::IsSupersetOf({"40", "120"}));
  Tap("ClaimAdButton");
  AbandonAd();
  // A broken-off video pays nothing but leaves the gift open for a second try.
  EXPECT_EQ(State().Money, 0);
  Tap("ClaimAdButton");
  WatchAd();
  Wait(2);
  EXPECT_EQ(State().Money, 120);
  EXPECT_THAT(State().Popups, IsEmpty());
}

TEST_F(LoginGift, TwoQuickReturnsBringOneGift) {
  StayAway(CooldownSeconds());
  // Short enough that the second absence falls into the popup's arrival.
  Wait(0.2);
  StayAway(1);
  Wait(2);
  EXPECT_THAT(State().Popups, ElementsAre("LoginGiftPopup"));
}

TEST_F(LoginGift, TheCloseThatFollowsAClaimLeavesTheNextGiftOpen) {
  ComeBackForAGift();
  Tap("ClaimButton");
  // The claim is already closing the popup when this asks for the same. The late close must not
  // hit the next gift, whose claim brings the money to 80.
  Game().PressKey(Key::Escape);
  ComeBackForAGift();
  Wait(1);
  Tap("ClaimButton");
  EXPECT_EQ(State().Money, 80);
}

TEST_F(LoginGift, CoinsFlyFromTheButtonToThePopupsOwnDisplay) {
  ComeBackForAGift();
  Tap("ClaimButton");
  std::size_t mostCoins = 0;
  Vec2 lastSeen(0);
  for (int frame = 0; frame < Driver::kFramesPerSecond; ++frame) {
    const std::vector<Object*> coins = ActiveObjects("Coin");
    mostCoins = std::max(mostCoins, coins.size());
    // Overwritten in each frame that still has a coin, so it ends as the last place where one was
    // seen.
    if (!coins.empty()) lastSeen = coins.back()->Position();
    Game().RunFrames(1);
  }
  EXPECT_EQ(mostCoins, Contexts::sharedInstance().config().view().FlyingMoneyParticles);
  EXPECT_THAT(ActiveObjects("Coin"), IsEmpty());

  ComeBackForAGift();
  ActiveObjects("LoginGiftPopup").at(0)->ForEachActive([&](Object& part) {
    // The popup had closed after the claim, so it is opened again to find its display. What
    // remains is the distance from there to the coin.
    if (const auto* display = part.Get<MoneyView>()) lastSeen -= display->GetPosition();
  });
  EXPECT_LT(glm::length(lastSeen), 30);  // A coin is last seen one frame short of its goal.
}

TEST_F(LoginGift, ADisplayThatWasHiddenInMidCountComesBackWithTheNewestAmount) {
  ComeBackForAGift();
  Tap("ClaimButton");
  Game().PressKey(Key::Escape);
  // Asks for the object rather than the popup stack, as the display has to be inactive before the
  // money changes.
  WaitUntil("the popup to be gone", [](const Snapshot&) { return ActiveObjects("LoginGiftPopup").empty(); });
  Wallet::Add(Contexts::sharedInstance(), 1000);
  ComeBackForAGift();
  Wait(1);
  // The claimed 40 and the added 1000 must stand in two texts, so one display left at an older
  // amount fails.
  EXPECT_THAT(State().Texts, testing::Contains("1040").Times(2));
}

}  // namespace
}  // namespace tessaro
