/*
 * Places the camera at a resting position plus an offset and colours its background by the theme.
 * Moves and shakes both go through ShowOffset, which starts from the resting position each time,
 * so offsets never add up.
 */
#include "app/camera/main_camera_view.h"

#include "app/config/theme/theme_config.h"
#include "app/random/random_service.h"
#include "engine/scene/object.h"
#include "engine/tween/wobble.h"

namespace tessaro {

Camera& MainCameraView::GetCamera() const { return *GetObject().Get<Camera>(); }

void MainCameraView::MoveTo(Vec3 position) {
  _restingPosition = position;
  ShowOffset(Vec2(0));
}

void MainCameraView::Shake(float seconds, float strength) {
  const auto seed = static_cast<std::uint32_t>(RandomService::View().Int());
  // The qualified name is needed because this method hides the free function. The assignment
  // replaces the tween of an earlier shake.
  _shake = tessaro::Shake(*this, seconds, strength, seed, [this](Vec2 offset) { ShowOffset(offset); });
}

void MainCameraView::OnCreate() { _restingPosition = GetObject().Position(); }

void MainCameraView::OnStart() {
  ConfigContext& config = Contexts::sharedInstance().config();
  _configListener.Create(config).AddAnyThemeConfigListener(*this);
  // A theme that was set before the listener existed is applied by hand.
  if (config.hasThemeConfig()) OnAnyThemeConfig(config.themeConfigEntity(), &config.theme());
}

void MainCameraView::OnAnyThemeConfig(ConfigEntity /*entity*/, const IThemeConfig* theme) {
  GetCamera().SetBackgroundColor(theme->CameraBackgroundColor);
}

void MainCameraView::ShowOffset(Vec2 offset) { GetObject().SetPosition(_restingPosition + Vec3(offset, 0)); }

}  // namespace tessaro
