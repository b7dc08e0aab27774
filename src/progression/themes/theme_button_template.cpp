/*
 * Builds the card that ThemeButton drives and hands it the parts. The roulette light, the face and
 * the outlines cover the card, while the tiles and the lock stand in its horizontal layout. The
 * light is added before the face and reaches beyond it, so it shows as a ring; the selection frame
 * and the notification come last. Colours and sprites that depend on the theme are left to
 * ThemeButton::Paint.
 */
#include "app/config/theme/theme_config.h"
#include "progression/themes/theme_button.h"
#include "ui/templates/builders.h"

namespace tessaro {

namespace {

constexpr int kPreviewTiles = 5;
constexpr Vec2 kTileSize(76);
constexpr float kLockWidth = 112;
constexpr Vec2 kLockIconSize(52);
constexpr float kLevelTextSize = 30;

/// How far the rings stand out from the card.
constexpr float kRingMargin = 12;
constexpr Color kRouletteColor = Color::FromRgb(0xffc53d);
constexpr Vec2 kCheckSize(56);
constexpr Vec2 kCheckIconSize(42);

void PaintInAccent(UiImage& image, const IThemeConfig& theme) { image.SetColor(theme.AccentButton.UpColor); }

/// Lays an image over the whole card, and `margin` beyond it.
UiImage& Cover(UiImage& image, float margin = 0) {
  // Negative insets push the edges outwards: a margin of 12 turns a card of 480 by 140 into 504 by
  // 164.
  Overlay(image.GetObject()).Stretch(Insets::All(-margin));
  return image;
}

Object& AddSelectionFrame(Object& card) {
  Object& frame = Cover(AddImage(card, "frame", {}, PaintInAccent), kRingMargin).GetObject();
  // The check is a child of the frame, so switching the frame on or off takes it along.
  Object& check = AddImage(frame, "circle", kCheckSize, PaintInAccent).GetObject();
  check.Rect().Pin({1, 1}, kCheckSize);
  AddIcon(check, "icon:check", kCheckIconSize, UiLabelStyle::AccentButtonText);
  return frame;
}

}  // namespace

ThemeButton& ThemeButton::AddTo(Object& parent, Vec2 size) {
  Object& card = SetSize(parent.AddChild("Theme"), size);
  card.Add<LinearLayout>(Axis::Horizontal);
  auto& view = card.Add<ThemeButton>();

  UiImage& light = Cover(AddImage(card, "rounded", {}), kRingMargin);
  light.SetColor(kRouletteColor);
  view.UnlockBorder = &light.GetObject();

  // The card wears its own theme, not the applied one.
  view._uiButton = &AddWidget<UiButton>(card);
  view._uiButton->Element().IsThemeable = false;
  view._uiButton->Image = &Cover(AddImage(card, "rounded", {}));
  view._uiButton->Image->SetRaycastTarget(true);
  view._edge = &Cover(AddImage(card, "outline", {}));
  view.Outline = &Cover(AddImage(card, "outline", {}));
  // Five tiles take a width of 380. When locked, the last one gives way to the lock, and 304 + 112
  // makes 416, before any spacing.
  for (int i = 0; i < kPreviewTiles; ++i) view.Preview.push_back(&AddImage(card, "", kTileSize));

  view.Lock = &SetSize(AddColumn(card, {.Padding = {.Left = kSmallGap / 2}}), {kLockWidth, 0});
  view._lockIcon = &AddImage(*view.Lock, "icon:lock", kLockIconSize);
  view.LevelText = &AddText(*view.Lock, "", UiLabelStyle::MoneyText);
  // Paint sets this font and colour from the card's own theme, so the applied theme must not
  // restyle them.
  view.LevelText->Element().IsThemeable = false;
  view.LevelText->SetMaxSize(kLevelTextSize);

  view.Selected = &AddSelectionFrame(card);
  view.Animations = {&AddNotification(card)};
  return view;
}

}  // namespace tessaro
