/*
 * Carries out the level tool's commands, from designing levels out of plans and pictures to
 * checking and rating a finished set. Designing leads from a plan through `DesignLevels` and
 * `FindDesignFault` to image files or a printed report, while the reviewing commands start from
 * the level config in the assets folder. Faults are collected over a whole list of levels and
 * thrown together as one error, so that one run shows them all.
 */
#include "levels/commands/commands.h"

#include <stdexcept>

#include <fmt/format.h>

#include "app/config/file/config_value.h"
#include "app/config/game_config.h"
#include "engine/core/resources.h"
#include "levels/design/level_painter.h"
#include "levels/design/plan.h"
#include "levels/review/contact_sheet.h"
#include "levels/review/difficulty_table.h"
#include "levels/review/level_check.h"
#include "levels/review/set_check.h"
#include "puzzle/levels/level_service.h"

namespace tessaro {
namespace {

using ImageFiles = std::map<std::filesystem::path, Bitmap>;

ILevelConfig ReadLevelConfig(const LevelToolOptions& options) {
  const Resources assets(options.Assets);
  return ScriptableLevelConfig(ConfigValue::Read(assets, "config/levels.toml"), assets);
}

void Save(const Bitmap& image, const std::filesystem::path& file) {
  if (!image.SavePng(file)) throw std::runtime_error(file.string() + ": cannot be written");
}

// Does nothing for an empty list, so whatever follows a call runs only when there was no fault.
void FailOn(const std::vector<std::string>& faults) {
  if (!faults.empty()) throw std::runtime_error(fmt::format("{}", fmt::join(faults, "\n")));
}

// An empty level means that the designer found no cover, which must be ruled out before the level
// is read.
std::optional<std::string> FindDesignFault(const std::optional<LevelData>& level) {
  if (!level) return "found no way to cover the picture with so few shapes";
  return FindLevelFault(*level);
}

ImageFiles PaintPlan(const LevelToolOptions& options, const ILevelConfig& config, bool isDaily) {
  const std::string kind = isDaily ? "daily" : "regular";
  const auto plan = ReadPlan(options.Sources / (kind + ".txt"), ReadPictures(options.Sources / "pictures"));
  const auto levels = DesignLevels(plan, options.Seed, options.Threads);

  ImageFiles images;
  std::vector<std::string> faults;
  for (int index = 0; index < std::ssize(plan); ++index) {
    // The position in the plan gives both the file name and the palette. The entry at index 7
    // becomes 007.png, and inserting one before it shifts it and all later ones.
    const std::filesystem::path file = options.Assets / "levels" / kind / fmt::format("{:03}.png", index);
    try {
      // A fault in the design takes the same path as an error from painting, so both are listed
      // with the level's name.
      if (const auto fault = FindDesignFault(levels[index])) throw std::runtime_error(*fault);
      images[file] = PaintLevel(*levels[index], config, LevelService::PaletteForLevel(index, isDaily));
    } catch (const std::runtime_error& error) {
      faults.push_back(fmt::format("{} level {} ({}): {}", kind, index, plan[index].Name, error.what()));
    }
  }
  FailOn(faults);
  return images;
}

}  // namespace

void BuildLevels(const LevelToolOptions& options) {
  const ILevelConfig config = ReadLevelConfig(options);
  const LevelService service(config);
  // Both sets are painted in memory before the first image is saved, so a fault in either plan
  // leaves the files on disk as they were.
  ImageFiles images = PaintPlan(options, config, false);
  images.merge(PaintPlan(options, config, true));

  for (const auto& [file, image] : images) Save(image, file);
  fmt::print("Wrote {} level images\n", images.size());
}

void TryLevels(const LevelToolOptions& options) {
  const auto pictures = ReadPictures(options.Sources / "pictures");
  std::vector<PlannedLevel> plan;
  for (const std::string& line : options.PlanLines) plan.push_back(PlannedLevel::Parse(line, pictures));
  const auto levels = DesignLevels(plan, options.Seed, options.Threads);

  std::vector<LevelData> shown;
  std::vector<std::string> faults;
  for (std::size_t index = 0; index < plan.size(); ++index) {
    // A level without a design is shown as its bare picture, so the sheet has an entry for each
    // planned level.
    shown.push_back(levels[index].value_or(plan[index].Art.ToLevel()));
    if (const auto fault = FindDesignFault(levels[index])) {
      faults.push_back(fmt::format("{}: {}", plan[index].Name, *fault));
      continue;
    }
    const Rating rating = RateLevel(*levels[index]);
    fmt::print("{}: ; luck {:.4f}, {} shapes, {} bent, {} dominoes, {} folds, {} solutions\n{}\n", plan[index].Name,
               rating.Luck, rating.Shapes, rating.BentShapes, rating.Dominoes, rating.Folds, rating.Solutions,
               ToTextArt(*levels[index]));
  }
  // Saved before the faults are thrown, so the sheet is there to look at even when some levels
  // failed.
  if (!options.Sheet.empty()) Save(DrawContactSheet(shown), options.Sheet);
  FailOn(faults);
}

void CheckLevels(const LevelToolOptions& options) {
  const LevelSet set = LevelSet::Review(ReadLevelConfig(options));
  FailOn(FindSetFaults(set));
  fmt::print("{} regular and {} daily levels are sound\n", set.Regular.size(), set.Daily.size());
}

void PrintDifficulty(const LevelToolOptions& options) {
  const ILevelConfig config = ReadLevelConfig(options);
  // The game config is read for either table, although only the tier table uses it.
  const ScriptableGameConfig game(ConfigValue::Read(Resources(options.Assets), "config/game.toml"), config);
  const LevelSet set = LevelSet::Review(config);
  fmt::print("{}", options.EachLevel ? FormatLevelTable(set) : FormatTierTable(set, game.LevelTiers));
}

void SaveContactSheet(const LevelToolOptions& options) {
  const LevelSet set = LevelSet::Review(ReadLevelConfig(options));
  std::vector<LevelData> levels;
  for (const ReviewedLevel& level : options.Daily ? set.Daily : set.Regular) levels.push_back(level.Data);
  Save(DrawContactSheet(levels), options.Sheet);
}

}  // namespace tessaro
