#pragma once

#include "engine/core/lifetime.h"

namespace tessaro {

class AudioClip;

/// A channel that plays any number of sounds at once. Its pitch and mute switch also apply to those still playing.
class AudioSource : public Mortal {
 public:
  void PlayOneShot(const AudioClip& clip, float volume = 1);

  float Pitch() const { return _pitch; }
  void SetPitch(float pitch);

  bool IsMuted() const { return _isMuted; }
  void SetMuted(bool isMuted);

 private:
  float _pitch = 1;
  bool _isMuted = false;
};

}  // namespace tessaro
