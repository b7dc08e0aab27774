/*
 * Turns a wish for a sound into a new entity that holds the clip and its source. The two entry
 * points differ only in the source, which they read from the context at the time of the call.
 */
#include "app/audio/audio_context_extensions.h"

namespace tessaro {
namespace {

AudioEntity CreateAudio(AudioContext& context, const AudioClip* clip, AudioSource* source) {
  const AudioEntity request = context.CreateEntity();
  request.AddAudio(clip, source);
  return request;
}

}  // namespace

AudioEntity AppAudioContextExtenstion::CreateAppAudio(AudioContext& context, const AudioClip* clip) {
  return CreateAudio(context, clip, context.appAudioSource().Value);
}

AudioEntity GameAudioContextExtenstion::CreateGameAudio(AudioContext& context, const AudioClip* clip) {
  return CreateAudio(context, clip, context.gameAudioSource().Value);
}

}  // namespace tessaro
