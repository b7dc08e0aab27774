#pragma once

#include <future>
#include <memory>
#include <vector>

#include "engine/audio/audio_output.h"
#include "engine/audio/audio_source.h"
#include "engine/core/run_instance.h"
#include "engine/core/signal.h"

namespace tessaro {

enum class AudioMode {
  /// The computer's speakers, or silence when it has none.
  Speakers,
  None,
  /// The mix is only heard through `Listen`.
  Loopback,
};

/// Plays the sounds of every `AudioSource`. The speakers are opened in the background when the first sound is due, and
/// put to sleep during long silences.
class AudioMixer : public RunInstance<AudioMixer> {
 public:
  explicit AudioMixer(AudioMode mode);
  ~AudioMixer();

  /// Raised with the clip and the volume of every sound, in every mode.
  Signal<const AudioClip&, float> Played;

  void Update(float seconds);

  /// In loopback mode, the next `seconds` of the mix.
  std::vector<float> Listen(float seconds);

 private:
  friend class AudioSource;

  struct Sound {
    Ref<const AudioSource> Source;
    AudioClip Clip;
    float Volume;
    /// Nothing while the speakers are being opened.
    std::optional<AudioOutput::Voice> Voice;

    float Gain() const { return Source->IsMuted() ? 0 : Volume; }
  };

  void Play(const AudioSource& source, const AudioClip& clip, float volume);
  void ApplySourceSettings();
  void TakeOpenedSpeakers();
  void StartAndReleaseVoices();

  AudioMode _mode;
  std::future<std::unique_ptr<AudioOutput>> _opening;
  std::unique_ptr<AudioOutput> _output;
  std::vector<Sound> _sounds;
  float _silentSeconds = 0;
};

}  // namespace tessaro
