#include "app/assets/asset_cache.h"

#include <fmt/format.h>

#include "engine/core/console.h"

namespace tessaro {

void IAssetCache::WarnOfMissing(std::string_view name) {
  Console::WriteLine(fmt::format("Loaded {} but was null", name));
}

}  // namespace tessaro
