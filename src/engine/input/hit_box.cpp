/*
 * Meets a ray with the object's local plane z = 0. The direction keeps its local length, so
 * distances remain in units of the world ray and compare between objects.
 */
#include "engine/input/hit_box.h"

#include "engine/scene/object.h"

namespace tessaro {

std::optional<float> HitBox::Intersect(const Ray& ray) const {
  const Vec3 origin = GetObject().ToLocal(ray.Origin);
  const Vec3 direction = GetObject().ToLocal(ray.Origin + ray.Direction) - origin;
  if (direction.z == 0) return std::nullopt;
  const float distance = -origin.z / direction.z;
  const Vec2 point = origin + direction * distance;
  if (distance < 0 || glm::any(glm::greaterThan(glm::abs(point), _size / 2.0F))) return std::nullopt;
  return distance;
}

}  // namespace tessaro
