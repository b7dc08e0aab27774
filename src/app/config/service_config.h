#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "sdk/attribution/attribution_log_level.h"

namespace tessaro {

class ConfigValue;
class VideoClip;

enum class BannerPosition { Top, Bottom };

/// Another game that the cross-promotion card advertises.
struct XpromoEntry {
  std::string Name;
  std::string AppStoreAppId;
  std::string GooglePlayAppId;
  /// Null when the clip is missing, which is no reason to keep the game from starting.
  const tessaro::VideoClip* VideoClip = nullptr;
};

/// The keys and identifiers under which the outside services know this game.
struct IServiceConfig {
  std::string AdjustAppToken;
  std::int64_t AdjustSecretId = 0;
  std::int64_t AdjustSecretInfo1 = 0;
  std::int64_t AdjustSecretInfo2 = 0;
  std::int64_t AdjustSecretInfo3 = 0;
  std::int64_t AdjustSecretInfo4 = 0;
  AttributionLogLevel AdjustLogLevel{};
  std::string AdjustAdClicked;
  std::string AdjustAdWatched;
  std::string AdjustLevelComplete;
  std::string AdjustLevelUp;
  std::string IosAppId;
  std::string MaxSdkKey;
  tessaro::BannerPosition BannerPosition = tessaro::BannerPosition::Bottom;
  std::string AndroidBannerAdUnitId;
  std::string AndroidInterstitialAdUnitId;
  std::string AndroidRewardedAdUnitId;
  std::string IosInterstitialAdUnitId;
  std::string IosRewardedAdUnitId;
  std::string IosBannerAdUnitId;
  std::string TenjinApiKey;
  std::string DataDeletionAddress;
  std::vector<XpromoEntry> XpromoEntries;
};

/// Reads config/services.toml.
struct ScriptableServiceConfig : IServiceConfig {
  explicit ScriptableServiceConfig(const ConfigValue& file);
};

}  // namespace tessaro
