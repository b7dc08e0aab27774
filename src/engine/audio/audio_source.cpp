/*
 * Hands sounds to the mixer. The setters store the new value first, because the mixer reads it
 * back while adjusting the playing voices.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio_mixer.h"

namespace tessaro {

void AudioSource::PlayOneShot(const AudioClip& clip, float volume) { AudioMixer::Instance().Play(*this, clip, volume); }

void AudioSource::SetPitch(float pitch) {
  _pitch = pitch;
  AudioMixer::Instance().ApplySourceSettings();
}

void AudioSource::SetMuted(bool isMuted) {
  _isMuted = isMuted;
  AudioMixer::Instance().ApplySourceSettings();
}

}  // namespace tessaro
