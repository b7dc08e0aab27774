/*
 * Leads the player from the offer to the way on. Offer resets the parts, stores the level and its
 * reward, and shows one set of buttons; their clicks open or discard a gift, claim the money, or
 * emit the signal that moves on. Claim uses the stored level and reward, so it still fits the
 * offer if the current level has changed since. The two tween handles hold the steps that are
 * still pending.
 */
#include "progression/rewards/level_end_reward.h"

#include "app/config/theme/theme_config.h"
#include "app/config/view_config.h"
#include "app/save/savegame_service.h"
#include "engine/canvas/canvas_group.h"
#include "engine/layout/layout_element.h"
#include "engine/tween/shortcuts.h"
#include "progression/money/wallet.h"
#include "progression/rewards/gift_view.h"
#include "progression/rewards/level_end_offer.h"
#include "progression/themes/theme_button.h"
#include "services/ads/ad_button.h"
#include "ui/widgets/ui_button.h"

namespace tessaro {

namespace {

constexpr float kDiscardFadeSeconds = 0.3F;
constexpr float kCollapseSeconds = 0.4F;

}  // namespace

void LevelEndReward::Offer() {
  // A collapse still running would hide the new gift area when it completes, and a pending
  // continue would emit during the new offer, so both end first.
  _giftTween.Kill();
  _delayedContinue.Kill();
  _giftParentLayout->GetObject().SetActive(false);
  _themeArea->SetActive(false);
  // Claim disables this button, so each offer has to enable it again.
  _claimButton->Element().SetEnabled(true);
  _level = _contexts.game().currentLevel().Value;

  const LevelEndOffer offer = LevelEndOffer::ForLevel(_contexts);
  SetReward(offer.Money);
  // This choice comes first because a theme or a gift replaces the buttons it shows.
  ShowButtons(offer.HasMoney ? Choice::Claim : Choice::Continue);
  if (offer.Theme != nullptr) SetThemeReward(*offer.Theme);
  if (offer.HasGift) OfferGift();
}

void LevelEndReward::AddRewardedListener(const Mortal& owner, std::function<void()> onRewarded) {
  _onRewarded.Connect(owner, std::move(onRewarded));
  UpdateWiring();
}

void LevelEndReward::RemoveRewardedListener(const Mortal& owner) {
  _onRewarded.Disconnect(owner);
  UpdateWiring();
}

void LevelEndReward::RemoveAllRewardedListener() {
  _onRewarded.DisconnectAll();
  UpdateWiring();
}

void LevelEndReward::SetReward(int amount) {
  _reward = amount;
  _rewardText->SetText(std::to_string(amount));
}

void LevelEndReward::UpdateWiring() {
  // Clearing the handlers first keeps one per button, however often listeners are added.
  for (UiButton* button : {_continueButton, _claimButton, _discardGiftButton}) button->RemoveAllClickListeners();
  _claimGiftButton->RemoveAllClickListeners();
  if (!_onRewarded.IsConnected()) return;
  _continueButton->AddClickListener(*this, [this] { _onRewarded.Emit(); });
  _claimButton->AddClickListener(*this, [this] { Claim(); });
  _claimGiftButton->AddClickListener(*this, [this] { OpenGift(); });
  _discardGiftButton->AddClickListener(*this, [this] { DiscardGift(); });
}

void LevelEndReward::SetThemeReward(const IThemeConfig& theme) {
  // The unlock happens as the theme is shown, not on a click. It has to precede SetTheme, which
  // reads the flag to choose between the lock and the last tile.
  _contexts.app().GetEntityWithTheme(theme.Id).isThemeUnlocked(true);
  _giftParentLayout->GetObject().SetActive(false);
  _themeView->SetTheme(theme);
  _themeArea->SetActive(true);
  ShowButtons(Choice::Continue);
}

void LevelEndReward::ShowButtons(Choice choice) {
  _continueButton->GetObject().SetActive(choice == Choice::Continue);
  _claimButton->GetObject().SetActive(choice == Choice::Claim);
  _giftButtons->SetActive(choice == Choice::OpenOrDiscardGift);
}

void LevelEndReward::OfferGift() {
  // Discarding an earlier gift shrinks this height and the alpha to 0, so both are restored.
  _giftParentLayout->SetPreferredHeight(_initialGiftParentLayoutHeight).GetObject().SetActive(true);
  _giftParentCanvasGroup->SetAlpha(1);
  _gift->Bob();
  ShowButtons(Choice::OpenOrDiscardGift);

  // The button takes no clicks until the delay and the fade are over.
  _discardGiftButton->Element().SetEnabled(false);
  _discardGiftCanvasGroup->SetAlpha(0);
  _giftTween = FadeTo(*_discardGiftCanvasGroup, 1, kDiscardFadeSeconds)
                   .SetDelay(_contexts.config().view().DeclineRewardDelay)
                   .OnComplete([this] { _discardGiftButton->Element().SetEnabled(true); });
}

void LevelEndReward::OpenGift() {
  // The content can be drawn by chance, so it is fetched once and used for both the amount and the
  // theme. With a theme the amount is 0.
  const LevelEndOffer content = LevelEndOffer::InGift(_contexts);
  SetReward(content.Money);
  if (content.Theme != nullptr) {
    SetThemeReward(*content.Theme);
  } else {
    _gift->Open();
    ShowButtons(Choice::Claim);
  }
}

void LevelEndReward::DiscardGift() {
  // The money of the original offer is still in the stored reward, so it can be claimed while the
  // gift area collapses.
  ShowButtons(Choice::Claim);
  _giftTween = Sequence(*this)
                   .Append(PreferredHeightTo(*_giftParentLayout, 0, kCollapseSeconds))
                   .Join(FadeTo(*_giftParentCanvasGroup, 0, kCollapseSeconds))
                   .OnComplete([this] { _giftParentLayout->GetObject().SetActive(false); });
}

void LevelEndReward::Claim() {
  // A level that is restarted and won again before its popup has come gets two of them.
  if (SavegameService& savegame = SavegameService::Instance(); !savegame.IsMoneyClaimedForLevel(_level)) {
    savegame.SetMoneyClaimedForLevel(_level);
    Wallet::PayOut(_contexts, _reward, _claimButton->GetObject().Position());
  }
  _claimButton->Element().SetEnabled(false);
  // The payout reads the reward, so it is cleared only afterwards.
  SetReward(0);

  _delayedContinue = DelayedCall(*this, _contexts.config().view().FlyingMoneyDuration, [this] {
    // Nobody listens while another popup covers this one. The player then needs a button to move on with.
    if (!_onRewarded.IsConnected()) ShowButtons(Choice::Continue);
    _onRewarded.Emit();
  });
}

}  // namespace tessaro
