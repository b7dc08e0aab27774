#pragma once

#include <algorithm>

#include "engine/core/math.h"

namespace tessaro {

struct Bezier {
  /// The point of the cubic curve from `p0` to `p3` at `t`, which is held between 0 and 1.
  static Vec3 GetPoint(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t) {
    t = std::clamp(t, 0.0F, 1.0F);
    const float u = 1 - t;
    return u * u * p0 * u + 3.0F * p1 * (u * u) * t + 3.0F * p2 * u * (t * t) + t * t * p3 * t;
  }
};

}  // namespace tessaro
