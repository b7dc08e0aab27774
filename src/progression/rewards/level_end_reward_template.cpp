/*
 * Builds the column that LevelEndReward works on and stores its parts in the view: a gift area, a
 * theme area, and the buttons to continue, to claim, and to discard or open a gift. The view uses
 * these pointers without checking them, so each must be set here. Nothing is hidden or wired at
 * this point; Offer picks what is visible, and adding a listener connects the clicks.
 */
#include "engine/canvas/canvas_group.h"
#include "progression/money/coin_builders.h"
#include "progression/rewards/gift_view.h"
#include "progression/rewards/level_end_reward.h"
#include "progression/themes/theme_button.h"
#include "services/ads/ad_button.h"
#include "ui/templates/builders.h"

namespace tessaro {

namespace {

constexpr float kGiftHeight = 220;
constexpr Vec2 kThemeSize(480, 140);
constexpr Vec2 kDiscardSize(300, kButtonHeight);

}  // namespace

LevelEndReward& LevelEndReward::AddTo(Object& column, std::string_view continueKey) {
  // Each area brings its own gap, so that the gift's can shrink to nothing.
  Object& root = AddColumn(column, {});
  auto& view = root.Add<LevelEndReward>();

  // The full height is remembered because a discarded gift shrinks the area to 0, and the next
  // gift needs it back.
  view._initialGiftParentLayoutHeight = kGiftHeight + kGap;
  Object& giftArea = AddSlot(root, {0, view._initialGiftParentLayoutHeight});
  view._giftParentLayout = &LayoutOf(giftArea);
  view._giftParentCanvasGroup = &giftArea.Add<CanvasGroup>();
  view._gift = &GiftView::AddTo(giftArea, kGiftHeight);
  // The area is taller than the gift by one gap, and this offset decides how that spare room is
  // split.
  view._gift->GetObject().Rect().SetAnchoredPosition({0, kGap / 2});

  view._themeArea = &AddColumn(root, {.Spacing = kGap, .Padding = {.Bottom = kGap + kSmallGap}});
  AddText(*view._themeArea, Localization::KeyGiftsSkinUnlocked, UiLabelStyle::PopupCopy);
  view._themeView = &ThemeButton::AddTo(*view._themeArea, kThemeSize);

  view._continueButton = &AddButton(root, "ContinueButton", {.Style = UiButtonStyle::InGamePopUp, .Key = continueKey});
  view._claimButton =
      &AddButton(root, "ClaimButton", {.Style = UiButtonStyle::InGamePopUp, .Key = Localization::KeyGiftsClaim});
  view._rewardText = &AddCoinAmount(*view._claimButton);
  view._claimButton->Animations = {&AddGlint(view._claimButton->GetObject())};

  view._giftButtons = &AddRow(root, {.Spacing = kSmallGap});
  view._discardGiftButton =
      &AddButton(*view._giftButtons, "DiscardGiftButton",
                 {.Style = UiButtonStyle::Decline, .Key = Localization::KeyGiftsDiscard, .Size = kDiscardSize});
  // A group of its own lets this button fade in while the one beside it stays visible.
  view._discardGiftCanvasGroup = &view._discardGiftButton->GetObject().Add<CanvasGroup>();
  view._claimGiftButton =
      &AddAdButton(*view._giftButtons, "ClaimGiftButton", "LevelEndGift", Localization::KeyGiftsClaim);
  // The discard button has a set width of 300, and this one may grow into what the row has left.
  LayoutOf(view._claimGiftButton->GetObject()).SetFlexibility(1);
  return view;
}

}  // namespace tessaro
