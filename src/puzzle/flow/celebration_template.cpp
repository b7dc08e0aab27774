/*
 * Builds the parts of a completion popup: a card at the top of the screen and a sheet at its foot.
 * BuildPopup returns both, together with the row for the level's name, so that the caller can add
 * its own content. The card carries the CelebrationView, whose label and badge are filled in here
 * and animated later by Play.
 */
#include "puzzle/flow/celebration_view.h"
#include "puzzle/flow/current_level_view.h"
#include "ui/pages/ui_popup.h"
#include "ui/templates/builders.h"

namespace tessaro {

namespace {

constexpr float kWidth = 1000;
constexpr float kEdgeGap = 24;
constexpr float kDimming = 0.22F;

constexpr Vec2 kCardSize(kWidth, 270);
// The left padding clears the badge, which ends at 34 + 252 = 286, by 24 units. Of the height, 270
// - 36 - 30 = 204 units remain, just enough for the title and the caption with 110 + 90 = 200.
constexpr Insets kCardPadding{.Left = 310, .Right = 48, .Top = 36, .Bottom = 30};
constexpr float kTitleHeight = 110;
constexpr float kCaptionHeight = 90;

// Starting 12 units below the card's top, the badge reaches down to 320, which is 50 below the
// card's lower edge.
constexpr Vec2 kBadgeSize(252, 308);
/// Its ribbons hang over the card's edge.
constexpr Vec2 kBadgeOffset(34, -12);
constexpr Vec2 kBadgeIconSize(120);
constexpr float kBadgeIconLift = 30;

constexpr Insets kSheetPadding = Insets::Symmetric(48, 40);
constexpr float kSheetSpacing = 24;

}  // namespace

CelebrationView::Frame CelebrationView::BuildPopup(Object& root, std::string_view titleKey) {
  Object& sheet = BuildPopupFrame(root, {.Spacing = kSheetSpacing, .Padding = kSheetPadding});
  // Pinned by its lower edge with no height of its own, so that content makes it grow upward.
  sheet.Rect().Pin({0.5F, 0}, {kWidth, 0}, {0, kEdgeGap});
  root.Get<UiPopup>()->Dimming = kDimming;

  // The card is a child of root and not of the sheet, so the two keep to opposite ends of the
  // screen.
  Object& card = AddImage(root, "panel", kCardSize, [](UiImage& image, const IThemeConfig& theme) {
                   image.SetColor(theme.PopupColor);
                 }).GetObject();
  card.Rect().Pin({0.5F, 1}, kCardSize, {0, -kEdgeGap});
  card.Add<LinearLayout>(Axis::Vertical, LinearLayoutStyle{.Padding = kCardPadding});

  auto& view = card.Add<CelebrationView>();
  view.BuildBadge(card);
  view._label = &AddText(AddSlot(card, {0, kTitleHeight}), titleKey, UiLabelStyle::PopupTitle);
  view._label->SetAlignment(TextAlignment::Left);

  Object& captionRow = SetSize(AddRow(card), {0, kCaptionHeight});
  // The flexible space takes the width left over, which pushes later additions to the row's right
  // end. The text stays empty until CurrentLevelView writes it.
  UiLabel& caption = AddText(AddFlexibleSpace(captionRow), {}, UiLabelStyle::SubtleButtonText);
  caption.SetAlignment(TextAlignment::Left);
  caption.GetObject().Add<CurrentLevelView>(caption);
  return {view, captionRow, sheet};
}

void CelebrationView::BuildBadge(Object& card) {
  Object& holder = card.AddChild("Badge");
  Overlay(holder).Pin({0, 1}, kBadgeSize, kBadgeOffset);
  // The group fades badge and star together. The holder keeps the resting place, so Play can move
  // the badge relative to it and let it end at 0.
  _badgeGroup = &holder.Add<CanvasGroup>();
  _badge = &AddImage(holder, "rosette", kBadgeSize);
  AddImage(_badge->GetObject(), "star", kBadgeIconSize).GetObject().Rect().SetAnchoredPosition({0, kBadgeIconLift});
}

}  // namespace tessaro
