/*
 * Shows the login gift with two claim buttons, one for the plain amount and one for the multiplied
 * amount. Build() stores the widgets, Link() fills in the amounts and enables the buttons, and
 * either click ends in ClaimReward(). That pays through the wallet, restarts the wait for the next
 * gift and closes the popup after the coins have had time to fly.
 */
#include "progression/login_gift/login_gift_popup_view.h"

#include "app/config/game_config.h"
#include "app/config/view_config.h"
#include "app/time/time_service.h"
#include "app/util/saturate.h"
#include "progression/money/coin_builders.h"
#include "progression/money/money_view.h"
#include "progression/money/wallet.h"
#include "progression/rewards/gift_view.h"
#include "services/ads/ad_button.h"
#include "ui/templates/builders.h"

namespace tessaro {

namespace {

constexpr float kGiftHeight = 360;

}  // namespace

void LoginGiftPopupView::Build(Object& root) {
  auto& view = root.Add<LoginGiftPopupView>();
  Object& panel = BuildPopupFrame(root, {.CanGoBack = true});
  AddSlot(panel, {0, kGap});
  view._gift = &GiftView::AddTo(panel, kGiftHeight);
  AddText(panel, Localization::KeyLoginGiftsPopupTitle, UiLabelStyle::PopupTitle);
  AddParagraph(panel, Localization::KeyLoginGiftsPopupContent, UiLabelStyle::PopupCopy);
  AddSlot(panel, {0, 0});

  constexpr std::string_view kClaimKey = Localization::KeyLoginGiftsPopupClaimButton;
  view._claimButton = &AddButton(panel, "ClaimButton", {.Style = UiButtonStyle::Accent, .Key = kClaimKey});
  view._defaultRewardText = &AddCoinAmount(*view._claimButton);
  view._adButton = &AddAdButton(panel, "ClaimAdButton", "LoginGift", kClaimKey);
  view._adRewardText = &AddCoinAmount(view._adButton->Button());

  // The popup carries its own money display, which becomes the newest target when it appears, so
  // the coins land here and not on a display behind the popup.
  Overlay(MoneyView::AddTo(panel, true)).Pin({0, 1}, MoneyView::kSize, {kGap, -kGap});
}

void LoginGiftPopupView::Link(Contexts& contexts, GameEntity entity) {
  ModalUiPopup::Link(contexts, entity);
  // A claim leaves zeros on the labels and both buttons disabled, so each link restores them.
  ShowRewards(DefaultReward(), AdReward());
  EnableButtons(true);
  _gift->Bob();
}

void LoginGiftPopupView::AddListeners() {
  _claimButton->AddClickListener(*this, [this] { ClaimReward(DefaultReward(), _claimButton->GetObject()); });
  _adButton->AddClickListener(*this, [this] { ClaimReward(AdReward(), _adButton->GetObject()); });
}

void LoginGiftPopupView::RemoveListeners() {
  _claimButton->RemoveAllClickListeners();
  _adButton->RemoveAllClickListeners();
}

int LoginGiftPopupView::DefaultReward() const { return _contexts.config().game().LoginGiftMoney; }

int LoginGiftPopupView::AdReward() const {
  // The product is formed in 64 bits, because two large config values could overflow an int before
  // Saturate() limits the result. A gift of 50 with a multiplier of 3 gives 150.
  return Saturate(std::int64_t{DefaultReward()} * _contexts.config().game().LoginGiftMultiplier);
}

void LoginGiftPopupView::ShowRewards(int defaultReward, int adReward) {
  _defaultRewardText->SetText(std::to_string(defaultReward));
  _adRewardText->SetText(std::to_string(adReward));
}

void LoginGiftPopupView::EnableButtons(bool isEnabled) {
  _claimButton->Element().SetEnabled(isEnabled);
  _adButton->SetEnabled(isEnabled);
}

void LoginGiftPopupView::ClaimReward(int amount, const Object& source) {
  Wallet::PayOut(_contexts, amount, source.Position());
  // Restarts the cooldown and causes the new time to be saved. From here on the gift no longer
  // counts as due.
  _contexts.game().ReplaceLastLoginGift(TimeService::Instance().UtcNow());

  // Only the next link enables the buttons again, so a popup that was covered and comes back cannot pay twice.
  EnableButtons(false);
  ShowRewards(0, 0);
  _gift->Open();

  // The wait equals the time in which the money display counts up. The entity is captured and
  // tested because a return from the background may already have destroyed the popup, now that no
  // gift is due.
  DelayedCall(*this, _contexts.config().view().FlyingMoneyDuration, [popup = LinkedEntity()] {
    if (popup) popup.isDestroyed(true);
  });
}

}  // namespace tessaro
