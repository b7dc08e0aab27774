/*
 * Reads the colours of the level images and collects the image paths from two folders. The images
 * are only listed here, not opened. At least one regular level must exist, while the daily folder
 * may be empty.
 */
#include "app/config/level_config.h"

#include "app/config/file/config_value.h"
#include "engine/core/resources.h"
#include "engine/core/startup_error.h"

namespace tessaro {

namespace {

/// The last colour is kept for the later levels, so the early ones need another.
constexpr std::size_t kMinShapeColors = 2;

std::vector<std::filesystem::path> ListImages(const Resources& resources, std::string_view folder) {
  std::vector<std::filesystem::path> paths;
  for (const std::string& name : resources.List(folder, ".png")) paths.push_back(resources.Root() / name);
  return paths;
}

}  // namespace

ScriptableLevelConfig::ScriptableLevelConfig(const ConfigValue& file, const Resources& resources) {
  EmptyColor = file["EmptyColor"].AsColor();
  // The lookup is guarded because asking for an absent key throws; without the key the colour is
  // white.
  LevelColor = file.Has("LevelColor") ? file["LevelColor"].AsColor() : kWhite;
  // The file gives only the start colour of each shape, as `Solve` derives the other.
  ShapeColors = file["ShapeColors"].AsList(kMinShapeColors,
                                           [](const ConfigValue& start) { return LevelColors{start.AsColor()}; });
  LevelTextures = ListImages(resources, "levels/regular");
  DailyLevelTextures = ListImages(resources, "levels/daily");
  if (LevelTextures.empty()) throw StartupError("levels/regular: there is no level image");
}

}  // namespace tessaro
