/*
 * Copies the service keys and identifiers into typed fields. Texts are taken as they are, without
 * a check of their form, and names of enumerators are turned into values by their position. Every
 * key is looked up without a fallback, so those of both mobile platforms must be present whichever
 * one the game runs on.
 */
#include "app/config/service_config.h"

#include "app/assets/assets.h"
#include "app/config/file/config_value.h"
#include "engine/video/video_clip.h"

namespace tessaro {

namespace {

// The three texts are required, but the result of loading the clip is stored without a check for
// null.
XpromoEntry AsXpromoEntry(const ConfigValue& entry) {
  return {.Name = entry["Name"].AsText(),
          .AppStoreAppId = entry["AppStoreAppId"].AsText(),
          .GooglePlayAppId = entry["GooglePlayAppId"].AsText(),
          .VideoClip = Assets::Load<VideoClip>(entry["VideoClip"].AsText())};
}

}  // namespace

ScriptableServiceConfig::ScriptableServiceConfig(const ConfigValue& file) {
  AdjustAppToken = file["AdjustAppToken"].AsText();
  // These numbers are read in full 64-bit width, with no range to check them against.
  AdjustSecretId = file["AdjustSecretId"].AsInt64();
  AdjustSecretInfo1 = file["AdjustSecretInfo1"].AsInt64();
  AdjustSecretInfo2 = file["AdjustSecretInfo2"].AsInt64();
  AdjustSecretInfo3 = file["AdjustSecretInfo3"].AsInt64();
  AdjustSecretInfo4 = file["AdjustSecretInfo4"].AsInt64();
  AdjustLogLevel =
      file["AdjustLogLevel"].AsOneOf<AttributionLogLevel>({"Verbose", "Debug", "Info", "Warn", "Error", "Suppress"});
  AdjustAdClicked = file["AdjustAdClicked"].AsText();
  AdjustAdWatched = file["AdjustAdWatched"].AsText();
  AdjustLevelComplete = file["AdjustLevelComplete"].AsText();
  AdjustLevelUp = file["AdjustLevelUp"].AsText();
  IosAppId = file["IosAppId"].AsText();
  MaxSdkKey = file["MaxSdkKey"].AsText();
  // The type is qualified because the field of the same name hides it here.
  BannerPosition = file["BannerPosition"].AsOneOf<tessaro::BannerPosition>({"Top", "Bottom"});
  AndroidBannerAdUnitId = file["AndroidBannerAdUnitId"].AsText();
  AndroidInterstitialAdUnitId = file["AndroidInterstitialAdUnitId"].AsText();
  AndroidRewardedAdUnitId = file["AndroidRewardedAdUnitId"].AsText();
  IosInterstitialAdUnitId = file["IosInterstitialAdUnitId"].AsText();
  IosRewardedAdUnitId = file["IosRewardedAdUnitId"].AsText();
  IosBannerAdUnitId = file["IosBannerAdUnitId"].AsText();
  TenjinApiKey = file["TenjinApiKey"].AsText();
  DataDeletionAddress = file["DataDeletionAddress"].AsText();
  // An empty list is accepted, but the key itself must exist.
  XpromoEntries = file["XpromoEntries"].AsList(0, AsXpromoEntry);
}

}  // namespace tessaro
