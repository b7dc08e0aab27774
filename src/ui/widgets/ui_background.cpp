/*
 * Moves and enlarges a page's ground when the safe area is reported, which it follows while
 * enabled.
 */
#include "ui/widgets/ui_background.h"

#include "app/safe_area/safe_area_util.h"
#include "ui/safe_area/abstract_safe_area.h"

namespace tessaro {

void UiBackground::OnAnySafeArea(AppEntity, int top, int bottom, int /*left*/, int /*right*/) {
  // With top 100 and bottom 60, before conversion, the shift is 20 and the growth 160: a centred
  // pivot gives 80 + 20 up and 80 - 20 down.
  const int shift = SafeAreaUtil::CalculatePhysicalHeight((top - bottom) / 2);
  const int extraHeight = SafeAreaUtil::CalculatePhysicalHeight(top + bottom) + 1;
  GetObject().Rect().SetAnchoredPosition(Vec2(0, shift)).SetSizeDelta(Vec2(0, extraHeight));
}

void UiBackground::OnEnable() {
  FollowSafeArea(_listener, *this);
  UiWidget::OnEnable();
}

void UiBackground::ApplyTheme(const IThemeConfig& theme) {
  const UiBackgroundStyleContent& style = theme.StyleContent(Style);
  SetSprite(style.Sprite);
  SetColor(style.Color);
}

}  // namespace tessaro
