#pragma once

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/scene/behaviour.h"

namespace tessaro {

struct Ray {
  Vec3 Origin;
  Vec3 Direction;
};

/// Shows the world on the whole screen, looking along its object's +z with x to the right and y up.
class Camera : public Behaviour {
 public:
  /// The first running camera of the stage, if there is one.
  static Camera* Main();

  Color BackgroundColor() const { return _backgroundColor; }
  void SetBackgroundColor(Color color) { SetAndInvalidate(_backgroundColor, color); }

  /// Vertical, in degrees.
  float FieldOfView() const { return _fieldOfView; }
  void SetFieldOfView(float degrees) { SetAndInvalidate(_fieldOfView, degrees); }

  void SetOrthographic(bool isOrthographic) { SetAndInvalidate(_isOrthographic, isOrthographic); }
  /// Half the height of the orthographic view, in world units.
  float OrthographicSize() const { return _orthographicSize; }
  void SetOrthographicSize(float size) { SetAndInvalidate(_orthographicSize, size); }

  int PixelHeight() const;
  /// Width over height.
  float Aspect() const;

  Mat4 ViewProjection() const;
  Vec2 WorldToScreen(Vec3 point) const;
  Ray ScreenToRay(Vec2 pixel) const;

 private:
  Color _backgroundColor = kBlack;
  float _fieldOfView = 30;
  bool _isOrthographic = false;
  float _orthographicSize = 5;
};

}  // namespace tessaro
