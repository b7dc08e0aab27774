#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace tessaro {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Vec2Int = glm::ivec2;
using Quat = glm::quat;
using Mat4 = glm::mat4;

/// An upright rectangle. As everywhere in the engine, x grows to the right and y upward.
struct Rect {
  Vec2 Min{0};
  Vec2 Max{0};

  Vec2 Size() const { return Max - Min; }
  Vec2 Center() const { return (Min + Max) * 0.5F; }
  bool Contains(Vec2 point) const { return point.x >= Min.x && point.x < Max.x && point.y >= Min.y && point.y < Max.y; }
  bool operator==(const Rect&) const = default;
};

/// Distances from the four edges of a rectangle, inward.
struct Insets {
  float Left = 0;
  float Right = 0;
  float Top = 0;
  float Bottom = 0;

  static constexpr Insets All(float distance) { return {distance, distance, distance, distance}; }
  static constexpr Insets Symmetric(float sides, float ends) { return {sides, sides, ends, ends}; }
  Vec2 Total() const { return {Left + Right, Top + Bottom}; }
  bool operator==(const Insets&) const = default;
};

/// The rotation by the given degrees about z, then x, then y.
inline Quat FromEulerAngles(Vec3 degrees) {
  const Vec3 angles = glm::radians(degrees);
  return glm::angleAxis(angles.y, Vec3(0, 1, 0)) * glm::angleAxis(angles.x, Vec3(1, 0, 0)) *
         glm::angleAxis(angles.z, Vec3(0, 0, 1));
}

}  // namespace tessaro
