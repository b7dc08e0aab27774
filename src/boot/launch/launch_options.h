#pragma once

#include <filesystem>
#include <optional>

#include "engine/device/desktop_device.h"
#include "sdk/ads/ads_mode.h"

namespace tessaro {

/// What the command line says. Most of it stands in for what a phone would supply.
struct LaunchOptions {
  std::filesystem::path DataFolder;
  std::filesystem::path AssetsFolder;
  std::optional<Vec2Int> Size;
  DeviceSettings Device;
  AdsMode Ads = AdsMode::Ok;
};

}  // namespace tessaro
