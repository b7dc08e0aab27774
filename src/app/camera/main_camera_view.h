#pragma once

#include "engine/scene/behaviour.h"
#include "engine/scene/camera.h"
#include "engine/tween/tween.h"
#include "entity_events/listeners.h"

namespace tessaro {

/// Sits beside the camera that shows the board: paints its background in the theme's colour, places it and shakes it.
class MainCameraView : public Behaviour, public IAnyThemeConfigListener {
 public:
  Camera& GetCamera() const;

  /// Puts the camera where it rests, in the world.
  void MoveTo(Vec3 position);

  /// Jolts the camera around its resting place, to which it always returns. A new shake ends the one before.
  void Shake(float seconds, float strength);

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnAnyThemeConfig(ConfigEntity entity, const IThemeConfig* theme) override;

  void ShowOffset(Vec2 offset);

  ListenerEntity<ConfigEntity> _configListener;
  Vec3 _restingPosition{0};
  Tween _shake;
};

}  // namespace tessaro
