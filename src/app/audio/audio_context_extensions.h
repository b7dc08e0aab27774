#pragma once

#include "entity_model/audio/audio_context.h"

namespace tessaro {

// Each asks for a sound and returns the request, to which the caller may add `Volume` and `Pitch`.

struct AppAudioContextExtenstion {
  /// A sound of the interface.
  static AudioEntity CreateAppAudio(AudioContext& context, const AudioClip* clip);
};

struct GameAudioContextExtenstion {
  /// A sound of the board.
  static AudioEntity CreateGameAudio(AudioContext& context, const AudioClip* clip);
};

}  // namespace tessaro
