/*
 * Keeps a list of the sounds in play and gives each a voice of the output. Sounds that come while
 * the speakers open on another thread wait in the list without a voice, until `Update` finds the
 * output ready.
 */
#include "engine/audio/audio_mixer.h"

#include "engine/core/console.h"

namespace tessaro {
namespace {

constexpr float kSilenceBeforeSleepSeconds = 3;

}  // namespace

AudioMixer::AudioMixer(AudioMode mode) : _mode(mode) {
  if (mode != AudioMode::Loopback) return;
  _output = AudioOutput::OpenLoopback();
  if (!_output) _mode = AudioMode::None;
}

// A voice implies an output, so the pointer needs no check. The voices go first, because the
// output deletes its buffers as it is destroyed, and OpenAL refuses that while a source holds
// them.
AudioMixer::~AudioMixer() {
  for (const Sound& sound : _sounds) {
    if (sound.Voice) _output->Release(*sound.Voice);
  }
}

void AudioMixer::Update(float seconds) {
  if (_opening.valid() && _opening.wait_for(std::chrono::seconds(0)) == std::future_status::ready) TakeOpenedSpeakers();
  if (!_output) return;

  StartAndReleaseVoices();
  _silentSeconds = _sounds.empty() ? _silentSeconds + seconds : 0;
  // Holds in every further update of the same silence; the output ignores the repeated calls.
  if (_mode == AudioMode::Speakers && _silentSeconds > kSilenceBeforeSleepSeconds) _output->Sleep();
}

std::vector<float> AudioMixer::Listen(float seconds) {
  if (_mode != AudioMode::Loopback) return {};
  return _output->Render(static_cast<int>(seconds * AudioOutput::kLoopbackSampleRate));
}

void AudioMixer::Play(const AudioSource& source, const AudioClip& clip, float volume) {
  Played.Emit(clip, volume);
  if (_mode == AudioMode::None) return;

  _sounds.push_back({source, clip, volume});
  if (_output) {
    StartAndReleaseVoices();
  } else if (!_opening.valid()) {
    _opening = std::async(std::launch::async, AudioOutput::OpenSpeakers);
  }
}

void AudioMixer::ApplySourceSettings() {
  // Sounds still waiting for a voice are skipped, as they read gain and pitch when they start.
  for (const Sound& sound : _sounds) {
    if (sound.Voice && sound.Source) _output->Adjust(*sound.Voice, sound.Gain(), sound.Source->Pitch());
  }
}

void AudioMixer::TakeOpenedSpeakers() {
  _output = _opening.get();
  if (_output) return;
  Console::WriteLine("There is no audio device, so the game is silent");
  _mode = AudioMode::None;
  _sounds.clear();
}

// A sound that fails to start has no voice either, so it is dropped at the end and not tried
// again.
void AudioMixer::StartAndReleaseVoices() {
  for (Sound& sound : _sounds) {
    if (!sound.Voice) {
      if (sound.Source) sound.Voice = _output->Start(sound.Clip, sound.Gain(), sound.Source->Pitch());
    } else if (!sound.Source || !_output->IsPlaying(*sound.Voice)) {
      _output->Release(*sound.Voice);
      sound.Voice.reset();
    }
  }
  std::erase_if(_sounds, [](const Sound& sound) { return !sound.Voice; });
}

}  // namespace tessaro
