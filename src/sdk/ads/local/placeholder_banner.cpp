/*
 * Builds the banner from white parts and then tints them to suit the main camera's background,
 * both on enabling and on every update, so a new background is picked up without a call. Build
 * must set the four pointers before that, as MatchBackground uses them unchecked.
 */
#include "sdk/ads/local/placeholder_banner.h"

#include "engine/scene/camera.h"
#include "sdk/ads/local/safe_frame.h"

namespace tessaro {
namespace {

// It sits in the middle of the 150 units that the game leaves free.
constexpr Vec2 kSize{936, 106};
// 22 + 106 + 22 makes up the 150 units.
constexpr float kDistanceFromEdge = 22;

}  // namespace

void PlaceholderBanner::Build(Object& root, AdCanvas& canvas, BannerPlacement placement) {
  root.Add<SafeFrame>();
  auto& banner = root.Add<PlaceholderBanner>();

  const bool isTop = placement == BannerPlacement::TopCenter;
  banner._face = &canvas.AddImage(root, "rounded", kWhite);
  banner._face->SetBorderScale(0.7F);
  Object& face = banner._face->GetObject();
  face.Rect().Pin({0.5F, isTop ? 1 : 0}, kSize, {0, isTop ? -kDistanceFromEdge : kDistanceFromEdge});

  banner._tag = &canvas.AddImage(face, "rounded", kWhite);
  banner._tag->SetBorderScale(0.35F);
  banner._tag->GetObject().Rect().Pin({0, 0.5F}, {76, 50}, {28, 0});
  banner._tagText = &canvas.AddLabel(banner._tag->GetObject(), "Ad", 30, kWhite);
  banner._text = &canvas.AddLabel(face, "Sample banner", 34, kWhite);
}

void PlaceholderBanner::MatchBackground() {
  const Color ground = Camera::Main() != nullptr ? Camera::Main()->BackgroundColor().WithA(1) : kWhite;
  // Green alone decides the brightness: above one half the contrast is black, otherwise white.
  const Color contrast = ground.G > 0.5F ? kBlack : kWhite;
  // Larger shares stand out more. On a white ground the face becomes 0.94 grey and the text 0.38.
  const Color face = Lerp(ground, contrast, 0.06F);
  const Color ink = Lerp(ground, contrast, 0.62F);
  _face->SetColor(face);
  _tag->SetColor(Lerp(ground, contrast, 0.13F));
  _tagText->SetColor(Lerp(ground, contrast, 0.72F));
  _text->SetColor(ink);
}

}  // namespace tessaro
