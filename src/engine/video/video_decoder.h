#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "engine/core/math.h"
#include "engine/video/video_clip.h"

namespace tessaro {

/// Decodes a clip from its first frame to its last.
class VideoDecoder {
 public:
  /// Null when the clip is not a film that can be decoded.
  static std::unique_ptr<VideoDecoder> Open(const VideoClip& clip);

  ~VideoDecoder();

  Vec2Int Size() const;
  float FrameSeconds() const;

  /// Moves on to the next frame. False when there is none.
  bool Advance();

  /// Writes the current frame into four bytes for each pixel of `Size`: red, green, blue, alpha; the top row first.
  void ReadPixels(std::span<std::uint8_t> pixels) const;

 private:
  struct Codec;

  explicit VideoDecoder(std::unique_ptr<Codec> codec);

  std::unique_ptr<Codec> _codec;
};

}  // namespace tessaro
