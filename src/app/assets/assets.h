#pragma once

#include <filesystem>
#include <memory>
#include <string_view>
#include <typeindex>
#include <unordered_map>

#include "app/assets/asset_cache.h"
#include "engine/core/resources.h"
#include "engine/core/run_instance.h"

namespace tessaro {

/// The run's resources by kind and name. It exists before the engine does, and what it hands out lives as long as it.
class Assets : public RunInstance<Assets> {
 public:
  explicit Assets(std::filesystem::path folder) : _resources(std::move(folder)) {}

  static const Resources& Folder() { return Instance()._resources; }

  /// The resource of that kind and name; null, with a warning in the log, when there is none.
  template <class T>
  static const T* Load(std::string_view name) {
    std::unique_ptr<IAssetCache>& cache = Instance()._assetCaches[typeid(T)];
    if (cache == nullptr) cache = std::make_unique<AssetCache<T>>(Folder());
    return static_cast<AssetCache<T>&>(*cache).Load(name);
  }

 private:
  Resources _resources;
  std::unordered_map<std::type_index, std::unique_ptr<IAssetCache>> _assetCaches;
};

}  // namespace tessaro
