#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace tessaro {

/// An open OpenAL device, on which voices play clips.
class AudioOutput {
 public:
  using Voice = unsigned;

  static constexpr int kLoopbackSampleRate = 44100;

  /// Null when there is no such device. May take long, and may be called from any thread.
  static std::unique_ptr<AudioOutput> OpenSpeakers();
  static std::unique_ptr<AudioOutput> OpenLoopback();

  struct Handles;
  explicit AudioOutput(const Handles& handles);
  ~AudioOutput();
  AudioOutput(const AudioOutput&) = delete;
  AudioOutput& operator=(const AudioOutput&) = delete;

  /// Nothing if the clip cannot be decoded or every voice is taken.
  std::optional<Voice> Start(const AudioClip& clip, float gain, float pitch);
  void Adjust(Voice voice, float gain, float pitch);
  bool IsPlaying(Voice voice) const;
  void Release(Voice voice);

  /// Stops the mixing thread, which works even on silence, until the next `Start`.
  void Sleep();

  /// Mixes the next samples of a loopback device.
  std::vector<float> Render(int sampleCount);

 private:
  unsigned BufferOf(const AudioClip& clip);

  std::unique_ptr<Handles> _handles;
  std::map<std::filesystem::path, unsigned> _buffers;
  bool _isAsleep = false;
};

}  // namespace tessaro
