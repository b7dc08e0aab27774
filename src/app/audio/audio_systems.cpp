#include "app/audio/audio_systems.h"

#include <algorithm>

#include "app/save/stored_flag_system.h"
#include "engine/audio/audio_source.h"
#include "entity_model/contexts.h"

namespace tessaro {
namespace {

/// Loads and saves whether sound is off.
class MutedUserDataSystem : public StoredFlagSystem<AudioEntity> {
 public:
  explicit MutedUserDataSystem(Contexts& contexts)
      : StoredFlagSystem(contexts.audio(), AudioMatcher::Muted(), "Tessaro.Audio.Muted", false),
        _audio(contexts.audio()) {}

 private:
  void SetFlag(bool isSet) override { _audio.isMuted(isSet); }

  AudioContext& _audio;
};

/// Silences both sources while sound is off, and with them the sounds that are still playing.
class MuteAudioSystem : public ReactiveSystem<AudioEntity> {
 public:
  explicit MuteAudioSystem(Contexts& contexts)
      : ReactiveSystem(contexts.audio(), {AudioMatcher::Muted().AddedOrRemoved()}), _audio(contexts.audio()) {}

 private:
  void Execute(const std::vector<AudioEntity>& /*entities*/) override {
    _audio.appAudioSource().Value->SetMuted(_audio.isMuted());
    _audio.gameAudioSource().Value->SetMuted(_audio.isMuted());
  }

  AudioContext& _audio;
};

/// Plays the requested sounds. A clip plays at most once in a pass, since copies would only make it louder.
class PlayAudioSystem : public ReactiveSystem<AudioEntity> {
 public:
  explicit PlayAudioSystem(Contexts& contexts)
      : ReactiveSystem(contexts.audio(), {AudioMatcher::Audio().Added()}), _audio(contexts.audio()) {}

 private:
  bool Filter(AudioEntity request) const override {
    return request.hasAudio() && request.audio().AudioClip != nullptr && !_audio.isMuted();
  }

  void Execute(const std::vector<AudioEntity>& requests) override {
    _alreadyPlayed.clear();
    for (const AudioEntity request : requests) {
      const auto [clip, source] = request.audio();
      if (std::ranges::find(_alreadyPlayed, clip) != _alreadyPlayed.end()) continue;
      _alreadyPlayed.push_back(clip);
      source->PlayOneShot(*clip, request.hasVolume() ? request.volume().Value : 1);
      source->SetPitch(request.hasPitch() ? request.pitch().Value : 1);
    }
  }

  AudioContext& _audio;
  std::vector<const AudioClip*> _alreadyPlayed;
};

}  // namespace

AudioSystems::AudioSystems(Contexts& contexts) {
  Add<MutedUserDataSystem>(contexts);
  Add<MuteAudioSystem>(contexts);
  Add<PlayAudioSystem>(contexts);
}

}  // namespace tessaro
