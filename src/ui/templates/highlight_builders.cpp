/*
 * Adds a glint or a bubble to an object as a child that Overlay takes out of the layout, so a
 * button's row keeps its spacing.
 */
#include "ui/templates/highlight_builders.h"

#include "engine/canvas/clip_area.h"
#include "ui/templates/content_builders.h"
#include "ui/templates/layout_builders.h"

namespace tessaro {
namespace {

constexpr Vec2 kGlintSize(160, 400);
constexpr float kGlintAlpha = 0.35F;
/// The cut is square, so it stays clear of a button's round corners.
constexpr Insets kGlintMargins = Insets::Symmetric(16, 8);

constexpr Vec2 kBubbleSize(64);
constexpr Vec2 kBubbleOffset(-14, -22);

}  // namespace

HighlightGlint& AddGlint(Object& button) {
  Object& window = button.AddChild("Glint");
  Overlay(window).Stretch(kGlintMargins);
  // The stripe is 400 high, but a button of 150 leaves a window of 150 - 2 x 8 = 134, so the rest
  // is cut off.
  window.Add<ClipArea>();
  UiImage& stripe = AddImage(window, "glint", kGlintSize);
  stripe.SetAlpha(kGlintAlpha);
  stripe.GetObject().SetActive(false);
  return window.Add<HighlightGlint>(stripe.GetObject());
}

Object& AddBubble(Object& owner) {
  Object& bubble = AddImage(owner, "bubble", kBubbleSize).GetObject();
  Overlay(bubble).SetAnchors({1, 1}, {1, 1}).SetAnchoredPosition(kBubbleOffset);
  return bubble;
}

HighlightNotification& AddNotification(Object& owner) {
  Object& bubble = AddBubble(owner);
  // Hidden from the start, while a bubble from AddBubble alone stays visible.
  bubble.SetActive(false);
  return owner.Add<HighlightNotification>(bubble);
}

}  // namespace tessaro
