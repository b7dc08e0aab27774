#pragma once

#include <memory>

#include "engine/canvas/bitmap_image.h"
#include "engine/core/signal.h"
#include "engine/video/video_decoder.h"

namespace tessaro {

/// Plays a clip in its rectangle. When it is hidden it stops, and gives back all its memory.
class VideoPlayer : public BitmapImage {
 public:
  /// Starts `clip` from its beginning. Nothing is shown of one that is null or cannot be decoded, and it has no end.
  void Play(const VideoClip* clip);
  void Stop();

  bool IsPlaying() const { return _decoder != nullptr; }

  /// The last frame has had its time. It stays on show until something else is played.
  Signal<> EndReached;

 protected:
  void OnUpdate() override;
  void OnDisable() override { Stop(); }

 private:
  std::unique_ptr<VideoDecoder> _decoder;
  float _secondsInFrame = 0;
};

}  // namespace tessaro
