#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/resources.h"

namespace tessaro {

/// What the caches of all kinds of resource have in common.
class IAssetCache {
 public:
  virtual ~IAssetCache() = default;

  /// Every resource that is not found is reported alike, whatever its kind.
  static void WarnOfMissing(std::string_view name);
};

/// The resources of one kind. Each name is looked for once, whether or not it is found.
template <class T>
class AssetCache final : public IAssetCache {
 public:
  explicit AssetCache(const Resources& resources) : _resources(resources) {}

  const T* Load(std::string_view name) {
    auto asset = _assets.find(name);
    if (asset == _assets.end()) asset = _assets.emplace(name, T::Load(_resources, name)).first;
    if (asset->second == nullptr) WarnOfMissing(name);
    return asset->second.get();
  }

 private:
  const Resources& _resources;
  std::map<std::string, std::unique_ptr<T>, std::less<>> _assets;
};

}  // namespace tessaro
