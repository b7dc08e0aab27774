/*
 * Wraps an OpenAL device and its context, for the speakers or for mixing into memory. `Start`
 * decodes a clip on its first use, keeps the samples in a buffer under the clip's path, and plays
 * them on a new source, which is the voice. The caller releases each voice, and has to do so
 * before the output is destroyed.
 */
#include "engine/audio/audio_output.h"

#include <utility>

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <fmt/format.h>

#include "engine/core/console.h"

namespace tessaro {

struct AudioOutput::Handles {
  ALCdevice* Device;
  ALCcontext* Context;
};

namespace {

// Takes over the device: it is closed here if no context can be made, and otherwise by the
// destructor of the output.
std::unique_ptr<AudioOutput> Open(ALCdevice* device, const ALCint* attributes) {
  if (device == nullptr) return nullptr;
  ALCcontext* context = alcCreateContext(device, attributes);
  if (context == nullptr) {
    alcCloseDevice(device);
    return nullptr;
  }
  // The current context holds for the whole process, so one made current on a background thread
  // also serves calls from others.
  alcMakeContextCurrent(context);
  return std::make_unique<AudioOutput>(AudioOutput::Handles{device, context});
}

}  // namespace

std::unique_ptr<AudioOutput> AudioOutput::OpenSpeakers() {
  // Headphone virtualisation would colour the sounds, which have no place in space.
  const ALCint attributes[] = {ALC_HRTF_SOFT, ALC_FALSE, ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0};
  return Open(alcOpenDevice(nullptr), attributes);
}

std::unique_ptr<AudioOutput> AudioOutput::OpenLoopback() {
  // Mono floats make one frame one element of the vector that `Render` fills.
  const ALCint attributes[] = {ALC_FREQUENCY,
                               kLoopbackSampleRate,
                               ALC_FORMAT_CHANNELS_SOFT,
                               ALC_MONO_SOFT,
                               ALC_FORMAT_TYPE_SOFT,
                               ALC_FLOAT_SOFT,
                               0};
  return Open(alcLoopbackOpenDeviceSOFT(nullptr), attributes);
}

AudioOutput::AudioOutput(const Handles& handles) : _handles(std::make_unique<Handles>(handles)) {}

AudioOutput::~AudioOutput() {
  // A clip that could not be decoded has the buffer name 0, which OpenAL ignores here.
  for (const auto& [path, buffer] : _buffers) alDeleteBuffers(1, &buffer);
  // A context has to stop being current before it is destroyed, and the device can close only once
  // its context is gone.
  alcMakeContextCurrent(nullptr);
  alcDestroyContext(_handles->Context);
  alcCloseDevice(_handles->Device);
}

std::optional<AudioOutput::Voice> AudioOutput::Start(const AudioClip& clip, float gain, float pitch) {
  const ALuint buffer = BufferOf(clip);
  if (buffer == AL_NONE) return std::nullopt;
  Voice voice = AL_NONE;
  alGenSources(1, &voice);
  if (voice == AL_NONE) return std::nullopt;

  // Woken only once there is a buffer and a source, so a failed start leaves a sleeping device
  // asleep.
  if (std::exchange(_isAsleep, false)) alcDeviceResumeSOFT(_handles->Device);
  alSourcei(voice, AL_BUFFER, static_cast<ALint>(buffer));
  Adjust(voice, gain, pitch);
  alSourcePlay(voice);
  return voice;
}

void AudioOutput::Adjust(Voice voice, float gain, float pitch) {
  alSourcef(voice, AL_GAIN, gain);
  alSourcef(voice, AL_PITCH, pitch);
}

bool AudioOutput::IsPlaying(Voice voice) const {
  // Stays in place if the query fails, so an invalid voice counts as finished.
  ALint state = AL_STOPPED;
  alGetSourcei(voice, AL_SOURCE_STATE, &state);
  return state == AL_PLAYING;
}

void AudioOutput::Release(Voice voice) { alDeleteSources(1, &voice); }

void AudioOutput::Sleep() {
  if (!std::exchange(_isAsleep, true)) alcDevicePauseSOFT(_handles->Device);
}

std::vector<float> AudioOutput::Render(int sampleCount) {
  std::vector<float> samples(sampleCount);
  alcRenderSamplesSOFT(_handles->Device, samples.data(), sampleCount);
  return samples;
}

unsigned AudioOutput::BufferOf(const AudioClip& clip) {
  // The entry is made before decoding, so a clip that fails is remembered as `AL_NONE`: it is
  // warned about once and not read again.
  const auto [entry, isNew] = _buffers.try_emplace(clip.Path(), AL_NONE);
  if (!isNew) return entry->second;

  if (const auto waveform = clip.Decode()) {
    alGenBuffers(1, &entry->second);
    alBufferData(entry->second, AL_FORMAT_MONO16, waveform->Samples.data(),
                 static_cast<ALsizei>(waveform->Samples.size() * sizeof(std::int16_t)), waveform->SampleRate);
  } else {
    Console::WriteLine(fmt::format("Warning: {} is not a 16-bit mono WAV file", clip.Path().string()));
  }
  return entry->second;
}

}  // namespace tessaro
