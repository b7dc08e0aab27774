/*
 * Follows sounds from a request in the audio context to the mixer. `Launch` starts a run with the
 * audio systems and records what the mixer plays; `Pass` runs one frame and hands over the record.
 * The tests thus see what is heard in a frame, not what was asked for.
 */
#include "app/audio/audio_context_extensions.h"
#include "app/audio/audio_systems.h"
#include "app/shell_fixture.h"

namespace tessaro {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

class AudioTest : public ShellFixture, public Mortal {
 protected:
  using Sounds = std::vector<std::pair<const AudioClip*, float>>;

  void Launch() {
    Restart();
    AddSystems<AudioSystems, AudioCleanupSystems>();
    // Connected anew for each launch; the exact matches would show a sound recorded twice.
    AudioMixer::Instance().Played.Connect(
        *this, [this](const AudioClip& clip, float volume) { _played.emplace_back(&clip, volume); });
  }

  Sounds Pass() {
    RunFrames();
    // The exchange also empties the record, so each pass reports its own sounds.
    return std::exchange(_played, {});
  }

  static AudioContext& Audio() { return State().audio(); }
  static AudioEntity Request(const AudioClip* clip) {
    return GameAudioContextExtenstion::CreateGameAudio(Audio(), clip);
  }

  const AudioClip* _sweep = _config.Audio.Sweep;
  const AudioClip* _impact = _config.Audio.Impact;
  Sounds _played;
};

TEST_F(AudioTest, AClipPlaysOncePerPassAndTheLastPitchStaysOnItsSource) {
  Launch();
  // Four requests give two sounds: the repeated clip is merged into the first and the null clip is
  // skipped. Without a volume, a clip plays at 1.
  Request(_sweep).AddVolume(0.3F);
  Request(_sweep);
  Request(nullptr);
  Request(_impact).AddPitch(0.8F);
  EXPECT_THAT(Pass(), ElementsAre(Pair(_sweep, 0.3F), Pair(_impact, 1)));
  EXPECT_EQ(Audio().gameAudioSource().Value->Pitch(), 0.8F);

  AppAudioContextExtenstion::CreateAppAudio(Audio(), _sweep).AddPitch(1.2F);
  EXPECT_THAT(Pass(), ElementsAre(Pair(_sweep, 1)));
  EXPECT_EQ(Audio().gameAudioSource().Value->Pitch(), 0.8F);
}

TEST_F(AudioTest, MutingSilencesBothSourcesAndSurvivesARestart) {
  // Only a proper flag mutes; a stray 2 counts as not muted.
  Store().SetInt("Tessaro.Audio.Muted", 2);
  Launch();
  EXPECT_FALSE(Audio().isMuted());
  Audio().isMuted(true);
  // This frame lets the systems store the change before the next launch.
  Pass();

  Launch();
  Request(_sweep);
  EXPECT_THAT(Pass(), IsEmpty());
  EXPECT_TRUE(Audio().appAudioSource().Value->IsMuted());
  EXPECT_TRUE(Audio().gameAudioSource().Value->IsMuted());

  Audio().isMuted(false);
  Request(_impact);
  EXPECT_THAT(Pass(), ElementsAre(Pair(_impact, 1)));
  EXPECT_EQ(Store().FindInt("Tessaro.Audio.Muted"), 0);
}

}  // namespace
}  // namespace tessaro
