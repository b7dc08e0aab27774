#pragma once

#include "engine/core/math.h"

/// Copies of a vector with one coordinate replaced. The board only needs `SetZ` so far.
namespace tessaro::Vector3Extensions {

inline Vec3 SetX(Vec3 vector, float value) { return {value, vector.y, vector.z}; }
inline Vec3 SetY(Vec3 vector, float value) { return {vector.x, value, vector.z}; }
inline Vec3 SetZ(Vec3 vector, float value) { return {vector.x, vector.y, value}; }

}  // namespace tessaro::Vector3Extensions
