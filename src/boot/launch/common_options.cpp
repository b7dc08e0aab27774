/*
 * Describes the shared options as a list of names, forms and callbacks, and later fills in the
 * folders that are still empty. Each callback writes straight into the caller's `LaunchOptions`
 * through a reference, so that object must outlive the list and every copy of it. A callback that
 * returns false makes the command line invalid.
 */
#include "boot/launch/common_options.h"

#include <algorithm>
#include <charconv>

#include "engine/storage/data_folder.h"

namespace tessaro {

namespace {

namespace fs = std::filesystem;

constexpr int kMinSide = 120;
constexpr int kMaxSide = 8192;

// The whole text must be one number from `least` to `kMaxSide`, both included. "12px" fails
// because parsing stops at the "p", and an empty or overflowing number fails through `error`.
std::optional<int> ParsePixels(std::string_view text, int least) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
  if (error != std::errc() || end != text.end() || value < least || value > kMaxSide) return std::nullopt;
  return value;
}

// Splits at the first separator: "800x600" gives 800 and 600. In "800x600x2" the second half is
// "600x2", which `ParsePixels` rejects.
std::optional<Vec2Int> ParsePixelPair(std::string_view text, char separator, int least) {
  const size_t middle = text.find(separator);
  if (middle == std::string_view::npos) return std::nullopt;
  const std::optional<int> first = ParsePixels(text.substr(0, middle), least);
  const std::optional<int> second = ParsePixels(text.substr(middle + 1), least);
  return first && second ? std::optional(Vec2Int(*first, *second)) : std::nullopt;
}

// "40,20" sets Top to 40 and Bottom to 20. Zero is allowed here, and malformed text leaves the
// insets as they were.
bool TakeSafeArea(const std::string& text, Insets& safeArea) {
  const std::optional<Vec2> insets = ParsePixelPair(text, ',', 0);
  if (insets) safeArea = {.Top = insets->x, .Bottom = insets->y};
  return insets.has_value();
}

bool TakeAdsMode(const std::string& text, AdsMode& mode) {
  const std::pair<std::string_view, AdsMode> modes[] = {
      {"ok", AdsMode::Ok}, {"none", AdsMode::None}, {"broken", AdsMode::Broken}};
  const auto* found = std::ranges::find(modes, text, [](const auto& entry) { return entry.first; });
  if (found != std::end(modes)) mode = found->second;
  return found != std::end(modes);
}

template <class Target>
auto TakeText(Target& target) {
  // The target is assigned before the check, but an empty value still returns false and so stops
  // the launch.
  return [&target](const std::string& text) {
    target = text;
    return !text.empty();
  };
}

}  // namespace

std::vector<ValueOption> CommonOptions(LaunchOptions& options) {
  return {
      {"--data", "DIR", "Where the game is saved (default: $XDG_DATA_HOME/tessaro)", TakeText(options.DataFolder)},
      {"--assets", "DIR", "Where the assets are (default: beside the program)", TakeText(options.AssetsFolder)},
      {"--size", "WxH", fmt::format("The size of the screen, {} to {} a side", kMinSide, kMaxSide),
       [&](const std::string& text) { return (options.Size = ParsePixelPair(text, 'x', kMinSide)).has_value(); }},
      {"--safe-area", "TOP,BOTTOM", "The pixels that a notch and a system bar would cover",
       [&](const std::string& text) { return TakeSafeArea(text, options.Device.SafeArea); }},
      {"--country", "CC", "The player's country, such as DE (default: the locale's)", TakeText(options.Device.Country)},
      {"--language", "NAME", "The device's language, such as German, which the first start keeps",
       TakeText(options.Device.Language)},
      {"--ads", "ok|none|broken", "Whether ads load, do not load, or load and fail to display",
       [&](const std::string& text) { return TakeAdsMode(text, options.Ads); }},
  };
}

// Has to run after parsing, since an empty path is the sign that no folder was named.
void UseDefaultFolders(LaunchOptions& options) {
  if (options.DataFolder.empty()) options.DataFolder = DefaultDataFolder();
  if (!options.AssetsFolder.empty()) return;
  // The link leads to the running binary whatever the working directory is. For /usr/bin/tessaro
  // the first choice is /usr/share/tessaro/assets, and the fallback is /usr/bin/assets.
  const fs::path programFolder = fs::read_symlink("/proc/self/exe").parent_path();
  const fs::path installed = programFolder.parent_path() / "share/tessaro/assets";
  options.AssetsFolder = fs::exists(installed) ? installed : programFolder / "assets";
}

}  // namespace tessaro
