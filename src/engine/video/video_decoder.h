#pragma once

#include <memory>

#include "engine/graphics/bitmap.h"
#include "engine/video/video_clip.h"

namespace tessaro {

/// Decodes a clip from its first frame to its last.
class VideoDecoder {
 public:
  /// Null when the clip is not a film that can be decoded.
  static std::unique_ptr<VideoDecoder> Open(const VideoClip& clip);

  ~VideoDecoder();

  float FrameSeconds() const;

  /// Moves on to the next frame. False when there is none.
  bool Advance();

  /// Makes `picture` the current frame, in the memory that it has if its size is right.
  void ReadFrame(Bitmap& picture) const;

 private:
  struct Codec;

  explicit VideoDecoder(std::unique_ptr<Codec> codec);

  std::unique_ptr<Codec> _codec;
};

}  // namespace tessaro
