/*
 * Sizes the banner strip on a safe area event; the insets are ignored, as only the converted
 * Height counts.
 */
#include "ui/widgets/ui_banner.h"

#include "app/safe_area/safe_area_util.h"
#include "engine/layout/layout_element.h"
#include "engine/scene/object.h"
#include "ui/safe_area/abstract_safe_area.h"

namespace tessaro {

void UiBanner::OnAnySafeArea(AppEntity, int /*top*/, int /*bottom*/, int /*left*/, int /*right*/) {
  const auto height = static_cast<float>(SafeAreaUtil::CalculatePhysicalHeight(Height));
  GetObject().Rect().SetSizeDelta({0, height});
  // Keeps the same height when a layout sizes the strip.
  GetObject().Get<LayoutElement>()->SetPreferredHeight(height);
}

void UiBanner::OnCreate() { FollowSafeArea(_listener, *this); }

}  // namespace tessaro
