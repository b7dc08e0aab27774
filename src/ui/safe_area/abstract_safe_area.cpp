/*
 * Subscribes a listener to the safe area and turns its four insets into a rectangle on the screen.
 */
#include "ui/safe_area/abstract_safe_area.h"

#include "engine/scene/screen.h"

namespace tessaro {

void FollowSafeArea(ListenerEntity<AppEntity>& carrier, IAnySafeAreaListener& listener) {
  AppContext& app = Contexts::sharedInstance().app();
  carrier.Create(app).AddAnySafeAreaListener(listener);
  // Without a known area the listener simply waits for the first event.
  if (!app.hasSafeArea()) return;
  const SafeAreaComponent& area = app.safeArea();
  listener.OnAnySafeArea(app.safeAreaEntity(), area.Top, area.Bottom, area.Left, area.Right);
}

Rect AbstractSafeArea::CalculateSafeAreaRect(int top, int bottom, int left, int right) {
  // Given as two corners: on a 1080 x 2400 screen with 100 above and 50 below, (0, 50) and (1080,
  // 2300).
  return {Vec2(left, bottom), Vec2(Screen::Instance().Size() - Vec2Int(right, top))};
}

}  // namespace tessaro
