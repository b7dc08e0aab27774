#include "ui/templates/canvas_frame.h"

#include <algorithm>
#include <cmath>

#include "engine/canvas/canvas.h"
#include "engine/device/device.h"
#include "engine/scene/screen.h"
#include "ui/pages/ui_popup_background.h"
#include "ui/safe_area/safe_area_canvas.h"
#include "ui/templates/builders.h"
#include "ui/widgets/ui_banner.h"

namespace tessaro {
namespace {

/// The `UiBanner::Height` at which the strip ends where the banner does. Without insets it is taken as canvas units.
/// With them it is converted as if the canvas were fitted to the screen's height, which on a narrow screen it is not.
int BannerStripHeight(Vec2 referenceResolution) {
  const Insets insets = Device::Instance().SafeAreaInsets();
  if (insets.Total().y == 0) return static_cast<int>(kBannerHeight);

  const Vec2 screen = Screen::Instance().Size();
  const Vec2 fit = screen / referenceResolution;
  const float bannerTop = insets.Bottom + kBannerHeight * std::min(fit.x, fit.y);
  const float assumedScale = fit.y * screen.y / (screen.y + insets.Total().y);
  const float scale = std::min(fit.x, assumedScale);
  return static_cast<int>(std::ceil(bannerTop * assumedScale / scale - insets.Bottom));
}

void AddPopupBackground(Object& content) {
  Object& object = content.AddChild("PopupBackground");
  object.Rect().Stretch();
  auto& dimming = AddWidget<UiPopupBackground>(object);
  dimming.Background = &AddBackground(object, UiBackgroundStyle::PopupBackground);
  dimming.Background->Element().IsThemeable = false;
}

}  // namespace

EngineView& BuildCanvasFrame(Object& root, int order, Vec2 referenceResolution) {
  root.Add<Canvas>(order, referenceResolution);
  root.Add<LinearLayout>(Axis::Vertical);
  auto& safeArea = root.Add<SafeAreaCanvas>();

  safeArea.Top = &LayoutOf(root.AddChild("TopInset"));
  Object& content = LayoutOf(root.AddChild("Content")).SetFlexibility(1).GetObject();
  LayoutOf(root.AddChild("Banner")).GetObject().Add<UiBanner>().Height = BannerStripHeight(referenceResolution);
  safeArea.Bottom = &LayoutOf(root.AddChild("BottomInset"));

  AddPopupBackground(content);
  return content.Add<EngineView>();
}

}  // namespace tessaro
