/*
 * Looks a clip up by name among the resources and keeps its path, without opening the file.
 */
#include "engine/video/video_clip.h"

#include <fmt/format.h>

namespace tessaro {

std::unique_ptr<VideoClip> VideoClip::Load(const Resources& resources, std::string_view name) {
  const auto path = resources.Find(fmt::format("video/{}.ogv", name));
  return path ? std::make_unique<VideoClip>(*path) : nullptr;
}

}  // namespace tessaro
