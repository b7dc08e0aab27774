/*
 * Fills a temporary folder with the shipped assets on construction, then edits or restores single
 * files there.
 */
#include "support/asset_copy.h"

#include "engine/core/resources.h"

namespace tessaro {

AssetCopy::AssetCopy() { std::filesystem::copy(ShippedAssets(), Path(), std::filesystem::copy_options::recursive); }

void AssetCopy::Set(const std::string& file, const std::string& line) const {
  // The newline put in front lets a key on the very first line match too.
  std::string text = "\n" + *Resources(Path()).Read(file);
  const std::size_t old = text.find("\n" + line.substr(0, line.find('=') + 1));
  if (old != std::string::npos) text.insert(old + 1, "#");
  Write(file, line + text);
}

void AssetCopy::Restore(const std::string& file) const { Write(file, *Resources(ShippedAssets()).Read(file)); }

}  // namespace tessaro
