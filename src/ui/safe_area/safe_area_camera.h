#pragma once

#include "ui/safe_area/abstract_safe_area.h"

namespace tessaro {

/// Zooms and shifts the orthographic `Camera` on its object so that a frame of a given shape fits into the safe area.
/// No scene uses it yet.
class SafeAreaCamera : public AbstractSafeArea {
 public:
  /// The frame's width over its height.
  explicit SafeAreaCamera(float targetAspectRatio = 9.0F / 16) : _targetAspectRatio(targetAspectRatio) {}

  void OnAnySafeArea(AppEntity entity, int top, int bottom, int left, int right) override;

 protected:
  void OnStart() override;

 private:
  float _targetAspectRatio;
  float _orthoSize = 0;
  Vec3 _position{0};
};

}  // namespace tessaro
