/*
 * Assembles buttons, switches and scroll lists from objects, layouts and the content builders, and
 * hands the parts to the widget that drives them. A builder creates the sized object first, then
 * the widget, then the parts whose addresses the widget keeps. Those parts sit on the widget's own
 * object or beneath it, so they share one tree.
 */
#include "ui/templates/control_builders.h"

#include "engine/canvas/clip_area.h"
#include "engine/canvas/scrollbar.h"
#include "engine/layout/layout.h"
#include "ui/templates/content_builders.h"
#include "ui/templates/layout_builders.h"
#include "ui/widgets/ui_scroll_view.h"

namespace tessaro {
namespace {

constexpr Vec2 kButtonIconSize(64);
constexpr float kButtonIconGap = 16;
/// More below than above, for the lip of the face.
constexpr float kButtonPaddingTop = 12;
constexpr float kButtonPaddingBottom = 20;
/// How much of an icon button its picture fills.
constexpr float kIconShare = 0.6F;

constexpr Vec2 kInGameFrameSize(140);

// The sizes nest with an even rim of 4 units: (152 - 144) / 2 between outer and inner, and (80 -
// 72) / 2 between inner and knob.
constexpr Vec2 kSwitchSize(152, 88);
constexpr Vec2 kSwitchInnerSize(144, 80);
constexpr Vec2 kSwitchKnobSize(72);
constexpr float kSwitchSeconds = 0.18F;

constexpr float kScrollbarWidth = 12;

// The empty sprite name leaves the part as a bare image, whose look is up to the switch.
UiImage& AddSwitchPart(Object& parent, Vec2 size) { return AddImage(parent, "", size); }

}  // namespace

UiButton& AddButton(Object& parent, std::string name, const ButtonOptions& options) {
  Object& object = SetSize(parent.AddChild(std::move(name)), options.Size);
  // With 12 above and 20 below, the middle of the content area lies 4 units above that of the
  // button.
  const Insets padding{options.SidePadding, options.SidePadding, kButtonPaddingTop, kButtonPaddingBottom};
  object.Add<LinearLayout>(Axis::Horizontal, LinearLayoutStyle{.Spacing = kButtonIconGap, .Padding = padding});

  auto& button = AddWidget<UiButton>(object);
  button.Style = options.Style;
  button.Image = &MakeSurface(object);
  // Added before the label, so that it comes first in the row.
  if (!options.Icon.empty()) AddButtonIcon(button, options.Icon);
  button.Label = &AddText(object, options.Key, UiLabelStyle::ButtonText);
  return button;
}

UiImage& AddButtonIcon(UiButton& button, std::string_view sprite) {
  // The button is captured by reference, so the styler reads the style it has at that moment. The
  // button must therefore outlive the icon, which is its child.
  return AddImage(button.GetObject(), sprite, kButtonIconSize, [&button](UiImage& icon, const IThemeConfig& theme) {
    // Looks up the button's style first and then the label style that it names, so that the icon
    // matches the text's colour.
    icon.SetColor(theme.StyleContent(theme.StyleContent(button.Style).LabelStyle).Color);
  });
}

UiImageButton& AddIconButton(Object& parent, std::string name, std::string_view sprite, Vec2 size) {
  Object& object = SetSize(parent.AddChild(std::move(name)), size);
  auto& button = AddWidget<UiImageButton>(object);
  button.HitArea = &MakeHitArea(object);
  // The picture is smaller than the area that can be tapped: a size of 100 shows 60 units of
  // picture.
  button.Image = &AddImage(object, sprite, size * kIconShare);
  return button;
}

UiInGameButton& AddInGameButton(Object& parent, std::string name, std::string_view icon, std::string_view key) {
  Object& object = SetSize(parent.AddChild(std::move(name)), kInGameButtonSize);
  auto& button = AddWidget<UiInGameButton>(object);
  button.HitArea = &MakeHitArea(object);
  button.CanvasGroup = &object.Add<CanvasGroup>();

  button.Frame = &AddImage(object, "circle_button", kInGameFrameSize);
  // Holds the frame at the top centre of the button, which leaves the space below it for the
  // label.
  button.Frame->GetObject().Rect().Pin({0.5F, 1}, kInGameFrameSize);
  button.Icon = &AddImage(button.Frame->GetObject(), icon, kIconSize);

  button.Label = &AddText(object, key, UiLabelStyle::InGameButtonText);
  button.Label->Element().IsThemeable = false;
  // Starts the label 140 units down, just under the frame.
  button.Label->GetObject().Rect().Stretch({.Top = kInGameFrameSize.y});
  return button;
}

UiSwitch& AddSwitch(Object& parent, std::string name) {
  // The touch area takes its height from kTouchSize and not from the 88 units of the visible
  // switch.
  Object& object = SetSize(parent.AddChild(std::move(name)), {kSwitchSize.x, kTouchSize});
  MakeHitArea(object);

  auto& toggle = AddWidget<UiSwitch>(object);
  toggle.Outer = &AddSwitchPart(object, kSwitchSize);
  toggle.Inner = &AddSwitchPart(object, kSwitchInnerSize);
  toggle.Knob = &AddSwitchPart(object, kSwitchKnobSize);
  toggle.ToggleDuration = kSwitchSeconds;
  // The offset is (152 - 88) / 2 = 32, so the 72-unit knob ends at 32 + 36 = 68, 4 short of the
  // inner edge at 72.
  toggle.ToggleOnPosition = {(kSwitchSize.x - kSwitchSize.y) / 2, 0};
  // Mirrored about the centre, which gives -32 for the example above.
  toggle.ToggleOffPosition = -toggle.ToggleOnPosition;
  return toggle;
}

ScrollList AddScrollList(Object& parent) {
  Object& list = AddFlexibleSpace(parent);

  // A little wider than the column, so that an item may swell or cast a shadow.
  Object& viewport = list.AddChild("Viewport");
  viewport.Rect().Stretch(Insets::Symmetric(-kSmallGap, 0));
  viewport.Add<ClipArea>();
  // Lets a drag begin in the gaps between items, where nothing else would take the touch.
  MakeHitArea(viewport);

  Object& content = viewport.AddChild("Content");
  content.Add<ContentFitter>();
  auto& scroll = viewport.Add<ScrollRect>(content);
  // Takes back the kSmallGap that the viewport gained on either side, so that the items keep the
  // column's width.
  content.Rect().SetSizeDelta({-2 * kSmallGap, 0});

  Object& track = list.AddChild("Scrollbar");
  // Runs along the list's right edge, shortened by kSmallGap at each end, and is moved outwards by
  // kPageMargin so that it does not cover the items.
  track.Rect()
      .SetAnchors({1, 0}, {1, 1})
      .SetSizeDelta({kScrollbarWidth, -2 * kSmallGap})
      .SetAnchoredPosition({kPageMargin, 0});
  Object& handle = track.AddChild("Handle");
  handle.Rect().Stretch();
  // The list's widget gets the handle's image, while the Scrollbar below links the handle to the
  // scrolling.
  AddWidget<UiScrollView>(list).VerticalScrollbar = &MakeSurface(handle);
  track.Add<Scrollbar>(scroll, handle);
  return {scroll, content};
}

}  // namespace tessaro
