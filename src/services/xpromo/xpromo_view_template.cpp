/*
 * Builds the promotion card in code and wires its parts to the XpromoView on it. The holder keeps
 * the place in the layout while the card inside it moves. The picture, with its clip, fallback
 * icon and badge, fills the upper part, and the title takes the rest.
 */
#include "engine/canvas/canvas_group.h"
#include "services/xpromo/xpromo_view.h"
#include "ui/templates/builders.h"

namespace tessaro {
namespace {

constexpr float kRim = 14;
// A square of 300 - 2 * 14 = 272 units a side.
constexpr Vec2 kVideoSize(XpromoView::kSize.x - 2 * kRim);
constexpr float kVideoCornerRadius = 28;
constexpr Vec2 kBadgeSize(64);

}  // namespace

Object& XpromoView::AddTo(Object& parent) {
  Object& holder = AddSlot(parent, kSize);
  UiImage& face = AddImage(holder, "rounded", kSize,
                           [](UiImage& image, const IThemeConfig& theme) { image.SetColor(theme.Button.UpColor); });
  // Lets the face be hit by pointer events, which the view on the same object handles.
  face.SetRaycastTarget(true);
  Object& card = face.GetObject();
  card.SetName("XpromoCard");
  // ShowAnimation dereferences this group to fade the card, so the card cannot do without it.
  card.Add<CanvasGroup>();
  auto& view = card.Add<XpromoView>();

  Object& picture = card.AddChild("Picture");
  picture.Rect().Pin({0.5F, 1}, kVideoSize, {0, -kRim});
  view._missingClipIcon = &AddIcon(picture, "icon:videogame_asset", kVideoSize / 2.0F).GetObject();
  view.VideoPlayer = &picture.AddChild("Video").Add<tessaro::VideoPlayer>();
  view.VideoPlayer->GetObject().Rect().Stretch();
  view.VideoPlayer->SetCornerRadius(kVideoCornerRadius);

  Object& badge = AddImage(picture, "circle", kBadgeSize, [](UiImage& image, const IThemeConfig& theme) {
                    image.SetColor(theme.AccentButton.UpColor);
                  }).GetObject();
  badge.Rect().Pin({1, 0}, kBadgeSize, {-kRim, kRim});
  AddIcon(badge, "icon:file_download", kBadgeSize * 0.65F, UiLabelStyle::AccentButtonText);

  view.Title = &AddText(card, {}, UiLabelStyle::ButtonText);
  view.Title->SizeFactor = 0.72F;
  // The top inset is 14 + 272 = 286, which leaves 372 - 286 = 86 units of height below the
  // picture.
  view.Title->GetObject().Rect().Stretch({.Left = kRim, .Right = kRim, .Top = kRim + kVideoSize.y});
  return holder;
}

}  // namespace tessaro
