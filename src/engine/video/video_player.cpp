/*
 * Plays a clip by the clock: `OnUpdate` adds up unscaled time, advances the decoder once for each
 * frame length that has passed, and converts only the last frame reached.
 */
#include "engine/video/video_player.h"

#include <fmt/format.h>

#include "engine/core/console.h"
#include "engine/core/frame_time.h"

namespace tessaro {

void VideoPlayer::Play(const VideoClip* clip) {
  Stop();
  if (clip == nullptr) return;

  std::unique_ptr<VideoDecoder> decoder = VideoDecoder::Open(*clip);
  if (!decoder || !decoder->Advance()) {
    Console::WriteLine(fmt::format("Cannot decode {}", clip->Path().string()));
    return;
  }
  _decoder = std::move(decoder);
  _decoder->ReadFrame(EditBitmap());
}

void VideoPlayer::Stop() {
  _decoder.reset();
  _secondsInFrame = 0;
  EditBitmap() = {};
}

void VideoPlayer::OnUpdate() {
  if (!_decoder) return;
  _secondsInFrame += FrameTime::Instance().UnscaledDeltaTime();
  const float frameSeconds = _decoder->FrameSeconds();
  if (_secondsInFrame < frameSeconds) return;

  // At 0.04 seconds a frame, 0.1 seconds advance two frames and carry 0.02 over.
  for (; _secondsInFrame >= frameSeconds; _secondsInFrame -= frameSeconds) {
    if (!_decoder->Advance()) {
      // Let go before the signal, so that a listener can call `Play` and its new decoder stays.
      _decoder.reset();
      EndReached.Emit();
      return;
    }
  }
  _decoder->ReadFrame(EditBitmap());
}

}  // namespace tessaro
