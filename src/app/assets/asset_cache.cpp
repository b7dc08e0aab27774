/*
 * Writes the warning that `AssetCache::Load` gives at every request for a missing resource,
 * repeated requests included.
 */
#include "app/assets/asset_cache.h"

#include <fmt/format.h>

#include "ecs/support/logger.h"

namespace tessaro {

namespace {

constexpr Logger kLog("AssetCache");

}  // namespace

void IAssetCache::WarnOfMissing(std::string_view name) { kLog.Warn(fmt::format("Loaded {} but was null", name)); }

}  // namespace tessaro
