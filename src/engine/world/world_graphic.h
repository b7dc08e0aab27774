#pragma once

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/scene/behaviour.h"

namespace tessaro {

class Painter;

/// How the camera sees the xy plane of an object.
struct WorldPlacement {
  /// Takes a point (x, y, 1) of the plane to a `Vertex::Position`.
  glm::mat3 ToScreen{1};
  /// From 0 when it lies square to the camera, either side up, to 1 when it is seen edge-on.
  float Tilt = 0;
  /// Takes a point (x, y, z, 1) of the world to a `Vertex::Position`.
  glm::mat4x3 WorldToScreen{1};

  /// How many pixels a unit along x and along y covers at the origin.
  Vec2 PixelsPerUnit() const {
    const Vec2 origin = Vec2(ToScreen[2]) / ToScreen[2].z;
    const auto length = [&](Vec3 axis) { return glm::length(Vec2(axis) - origin * axis.z) / ToScreen[2].z; };
    return {length(ToScreen[0]), length(ToScreen[1])};
  }
};

/// Something flat that the camera shows. There is no depth buffer, so things that share a plane cannot flicker: they
/// are painted by layer, within a layer from far to near, and at one depth in the order of the tree.
class WorldGraphic : public Behaviour {
 public:
  Color GetColor() const { return _color; }
  void SetColor(Color color) { SetAndInvalidate(_color, color); }

  /// A higher layer lies over a lower one, whatever their depths.
  int Layer() const { return _layer; }
  void SetLayer(int layer) { SetAndInvalidate(_layer, layer); }

  virtual void Paint(Painter& painter, const WorldPlacement& placement) const = 0;

 private:
  Color _color = kWhite;
  int _layer = 0;
};

}  // namespace tessaro
