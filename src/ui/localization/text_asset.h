#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/resources.h"

namespace tessaro {

/// A file of the text folder: "base" is text/base.txt.
struct TextAsset {
  static std::string FileOf(std::string_view name);
  static std::unique_ptr<TextAsset> Load(const Resources& resources, std::string_view name);

  std::string Text;
};

}  // namespace tessaro
