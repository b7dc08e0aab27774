#include "ui/localization/text_asset.h"

#include <fmt/format.h>

namespace tessaro {

std::string TextAsset::FileOf(std::string_view name) { return fmt::format("text/{}.txt", name); }

std::unique_ptr<TextAsset> TextAsset::Load(const Resources& resources, std::string_view name) {
  std::optional<std::string> text = resources.Read(FileOf(name));
  if (!text) return nullptr;

  // Some editors begin a file with this mark, which would become part of its first line.
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  if (text->starts_with(kByteOrderMark)) text->erase(0, kByteOrderMark.size());
  return std::make_unique<TextAsset>(TextAsset{std::move(*text)});
}

}  // namespace tessaro
