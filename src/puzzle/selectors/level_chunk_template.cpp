/*
 * Assembles the card of a level tier: an icon, then a column with the title and the count above a
 * progress bar. It creates the widgets and stores them in the view, while text, state colours and
 * progress come later from `SetTier`. The view uses these pointers unchecked, so each must be set
 * here.
 */
#include "app/assets/assets.h"
#include "engine/graphics/sprite.h"
#include "puzzle/selectors/level_chunk_view.h"
#include "ui/templates/builders.h"

namespace tessaro {

namespace {

constexpr float kCardHeight = 168;
constexpr Insets kCardInsets{.Left = 40, .Right = 48, .Top = 8, .Bottom = 22};
constexpr float kCountWidth = 200;
constexpr float kCountSize = 44;
constexpr float kTrackHeight = 12;
constexpr float kTrackAlpha = 0.3F;

}  // namespace

void LevelChunkView::Build(Object& root) {
  auto& view = SetSize(root, {0, kCardHeight}).Add<LevelChunkView>();
  root.Add<LinearLayout>(Axis::Horizontal, LinearLayoutStyle{.Spacing = kGap, .Padding = kCardInsets});

  // It wears the tier's colour, not the theme's.
  view._chunkButton = &AddWidget<UiButton>(root);
  view._chunkButton->Element().IsThemeable = false;
  // One surface serves both as the button's image and as the image that `SetTier` tints.
  view._chunkButton->Image = view._buttonImage = &MakeSurface(root);
  view._buttonImage->SetSprite(Assets::Load<Sprite>("button"));
  view._stateIcon = &AddImage(root, "star", kIconSize);

  Object& column = AddColumn(root, {.Spacing = kSmallGap});
  // The column is the flexible part of the card's row, so it takes the width that the icon leaves.
  LayoutOf(column).SetFlexibility(1);
  Object& heading = AddRow(column, {});
  view._chunkTitle = &AddFixedColorText(heading, UiLabelStyle::AccentButtonText);
  view._chunkTitle->SetAlignment(TextAlignment::Left);
  LayoutOf(view._chunkTitle->GetObject()).SetFlexibility(1);
  view._unlockText = &AddFixedColorText(heading, UiLabelStyle::AccentButtonText);
  view._unlockText->SetAlignment(TextAlignment::Right);
  view._unlockText->SetMaxSize(kCountSize);
  // The fixed width keeps the title in place when the count changes its length, as it does during
  // the reveal.
  SetSize(view._unlockText->GetObject(), {kCountWidth, 0});

  UiImage& track = AddImage(column, "scrollbar", {0, kTrackHeight});
  track.SetAlpha(kTrackAlpha);
  // The fill is a child of the track, so its anchors are fractions of the track's width.
  view._progressFill = &AddImage(track.GetObject(), "scrollbar", {}).GetObject();
  // `ShowProgress` later moves just the upper anchor, which leaves the left end in place.
  view._progressFill->Rect().Stretch();
}

}  // namespace tessaro
