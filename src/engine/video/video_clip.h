#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

#include "engine/core/resources.h"

namespace tessaro {

/// A silent film among the assets: Theora in an Ogg file. Nothing of it is read until it is played.
class VideoClip {
 public:
  /// The clip "video/NAME.ogv", or null when there is none.
  static std::unique_ptr<VideoClip> Load(const Resources& resources, std::string_view name);

  explicit VideoClip(std::filesystem::path path) : _path(std::move(path)) {}

  const std::filesystem::path& Path() const { return _path; }

 private:
  std::filesystem::path _path;
};

}  // namespace tessaro
