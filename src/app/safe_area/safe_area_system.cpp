/*
 * Stores the device's insets as the safe area, and derives from them the border in pixels, the
 * border in canvas units and the enlarged canvas. The first calculation happens during
 * initialization, and each later change of the safe area repeats it.
 */
#include "app/safe_area/safe_area_system.h"

#include "app/config/game_config.h"
#include "engine/device/device.h"
#include "engine/scene/screen.h"

namespace tessaro {

SafeAreaSystem::SafeAreaSystem(Contexts& contexts)
    : ReactiveSystem(contexts.app(), {AppMatcher::SafeArea().Added()}), _contexts(contexts) {}

void SafeAreaSystem::Initialize() {
  const Insets insets = Device::Instance().SafeAreaInsets();
  _contexts.app().SetSafeArea(static_cast<int>(std::ceil(insets.Top)), static_cast<int>(insets.Bottom), 0, 0);
  SetSafeAreaFactor(_contexts.app().safeArea());
}

void SafeAreaSystem::Execute(const std::vector<AppEntity>& /*entities*/) {
  SetSafeAreaFactor(_contexts.app().safeArea());
}

void SafeAreaSystem::SetSafeAreaFactor(const SafeAreaComponent& safeArea) {
  const Vec2 screen = Screen::Instance().Size();
  const Vec2 border(safeArea.Left + safeArea.Right, safeArea.Top + safeArea.Bottom);
  // With a screen of 1000 by 2000, a border of 0 by 100 and a reference of 1000 by 2000, the
  // canvas becomes 1000 by 2100 and the border 105 units high.
  const Vec2 requiredCanvas = _contexts.config().game().ReferenceResolution * (screen + border) / screen;
  _contexts.app().ReplaceSafeAreaFactor(border, requiredCanvas * border / screen, requiredCanvas);
}

}  // namespace tessaro
