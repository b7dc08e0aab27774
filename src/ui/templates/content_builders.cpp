/*
 * Builds the pictures, texts, plates and touch surfaces of a template as children of a given
 * object, or as images on the object itself. The picture builders share one path: a sized object
 * named after its sprite, an image component on it, then the sprite with a fitting mode. They
 * differ in the component, which decides whether and how the theme colours the picture.
 */
#include "ui/templates/content_builders.h"

#include "app/assets/assets.h"
#include "engine/graphics/sprite.h"
#include "ui/templates/layout_builders.h"

namespace tessaro {
namespace {

/// More than the rounding of the insets, and enough that no seam opens between two sliding screens.
constexpr float kBleed = 4;
/// The height at which the pill's sprite has round ends.
constexpr float kRoundPillHeight = 124;

Object& AddPictureObject(Object& parent, std::string_view sprite, Vec2 size) {
  return SetSize(parent.AddChild(std::string(sprite)), size);
}

UiImage& WithSprite(UiImage& image, std::string_view name) {
  // An empty name loads nothing and leaves the image without a sprite, for plain shapes or for
  // code that sets one later.
  const Sprite* sprite = name.empty() ? nullptr : Assets::Load<Sprite>(name);
  image.SetSprite(sprite);
  // Slicing needs a border; without one the picture keeps its proportions inside the given size.
  image.SetMode(sprite != nullptr && sprite->Border() > 0 ? ImageMode::Sliced : ImageMode::PreserveAspect);
  return image;
}

UiImage& AsSurface(UiImage& image) {
  // Set whatever the sprite is, since a surface has to fill its object and not keep a picture's
  // shape.
  image.SetMode(ImageMode::Sliced);
  image.SetRaycastTarget(true);
  return image;
}

}  // namespace

UiImage& AddImage(Object& parent, std::string_view sprite, Vec2 size) {
  return WithSprite(AddPictureObject(parent, sprite, size).Add<UiImage>(), sprite);
}

UiImage& AddImage(Object& parent, std::string_view sprite, Vec2 size, UiStyledImage::Styler styler) {
  return WithSprite(AddWidget<UiStyledImage>(AddPictureObject(parent, sprite, size), std::move(styler)), sprite);
}

UiImage& AddIcon(Object& parent, std::string_view sprite, Vec2 size) {
  return WithSprite(AddWidget<UiThemeableImage>(AddPictureObject(parent, sprite, size)), sprite);
}

UiImage& AddIcon(Object& parent, std::string_view sprite, Vec2 size, UiLabelStyle style) {
  // The style is captured by value, because the styler runs again at later theme changes, long
  // after this call has returned.
  return AddImage(parent, sprite, size, [style](UiImage& icon, const IThemeConfig& theme) {
    icon.SetColor(theme.StyleContent(style).Color);
  });
}

Object& AddPill(Object& parent, Vec2 size, std::function<Color(const IThemeConfig&)> color, Insets padding) {
  UiImage& plate =
      AddImage(parent, "pill", size,
               [color = std::move(color)](UiImage& image, const IThemeConfig& theme) { image.SetColor(color(theme)); });
  // Scales the ends with the plate: a height of 62 gives 62 / 124 = 0.5, so they stay round.
  plate.SetBorderScale(size.y / kRoundPillHeight);
  // The row sits on the plate itself, so what is added to the returned object is laid out inside
  // the padding.
  plate.GetObject().Add<LinearLayout>(Axis::Horizontal, LinearLayoutStyle{.Spacing = kSmallGap, .Padding = padding});
  return plate.GetObject();
}

UiLabel& AddText(Object& parent, std::string_view key, UiLabelStyle style) {
  auto& label = AddWidget<UiLabel>(parent.AddChild("Text"));
  label.GetObject().Rect().Stretch();
  label.SetWraps(false);
  label.SetStyle(style);
  // An empty key switches localization off, so that a text set by code is not replaced by a
  // lookup.
  label.IsLocalizable = !key.empty();
  label.SetLocalizeTextKey(key);
  return label;
}

UiLabel& AddParagraph(Object& parent, std::string_view key, UiLabelStyle style) {
  UiLabel& label = AddText(parent, key, style);
  label.SetWraps(true);
  return label;
}

UiBackground& AddBackground(Object& parent, UiBackgroundStyle style) {
  // The background itself reaches under the insets. Its holder adds the banner strip, which a tall screen may enlarge.
  Object& holder = parent.AddChild("Ground");
  // Negative insets push the edges outwards: 4 units at the left, right and top, and twice the
  // banner's height below.
  Overlay(holder).Stretch({.Left = -kBleed, .Right = -kBleed, .Top = -kBleed, .Bottom = -2 * kBannerHeight});

  auto& background = AddWidget<UiBackground>(holder.AddChild("Background"));
  background.GetObject().Rect().Stretch();
  background.Style = style;
  AsSurface(background);
  return background;
}

UiImage& MakeHitArea(Object& object) {
  UiImage& area = MakeSurface(object);
  // Clear only to the eye: the image remains a raycast target and goes on taking touches.
  area.SetColor(kClear);
  return area;
}

// Adds a new image component, so the object should not have one already.
UiImage& MakeSurface(Object& object) { return AsSurface(object.Add<UiImage>()); }

}  // namespace tessaro
