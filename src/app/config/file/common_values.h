#pragma once

#include <string>

#include "app/assets/assets.h"
#include "app/config/file/config_value.h"

namespace tessaro {

/// Bounds a number of levels, charges or the like, so that sums and products of them stay far from overflowing.
inline constexpr int kMaxConfiguredCount = 10'000;

inline int AsCount(const ConfigValue& value) { return value.AsInt(0, kMaxConfiguredCount); }

/// A count that something is divided by.
inline int AsPeriod(const ConfigValue& value) { return value.AsInt(1, kMaxConfiguredCount); }

/// The length of an animation or a delay. A minute of either would look like a hang.
inline float AsSeconds(const ConfigValue& value, float min = 0) { return value.AsFloat(min, 60); }

/// The resource `name`, which must exist; `value` is blamed if it does not.
template <class T>
const T* AsAsset(const ConfigValue& value, const std::string& name) {
  const T* asset = Assets::Load<T>(name);
  if (asset == nullptr) value.Fail("names \"" + name + "\", which is not among the assets");
  return asset;
}

template <class T>
const T* AsAsset(const ConfigValue& value) {
  return AsAsset<T>(value, value.AsText());
}

}  // namespace tessaro
