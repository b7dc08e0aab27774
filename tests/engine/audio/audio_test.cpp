/*
 * Plays sounds through a loopback mixer and judges them by their loudest sample instead of by ear.
 * PeakOfNext reads a stretch and then updates the mixer by the same time, so successive calls hear
 * successive stretches. The last test leaves the mixer out and checks the samples of the sound
 * files themselves.
 */
#include <gtest/gtest.h>

#include "engine/audio/audio_mixer.h"
#include "engine/core/resources.h"
#include "support/files.h"

namespace tessaro {
namespace {

class AudioTest : public testing::Test {
 protected:
  float PeakOfNext(float seconds) {
    float peak = 0;
    for (const float sample : _mixer.Listen(seconds)) peak = std::max(peak, std::abs(sample));
    _mixer.Update(seconds);
    return peak;
  }

  AudioMixer _mixer{AudioMode::Loopback};
  AudioSource _source;
  std::unique_ptr<AudioClip> _chime = AudioClip::Load(Resources(ShippedAssets()), "level_complete");
};

constexpr float kSilence = 1e-4F;

TEST_F(AudioTest, OneShotsOverlapAtTheirOwnVolumes) {
  _source.PlayOneShot(*_chime);
  const float single = PeakOfNext(2);
  EXPECT_GT(single, 0.1F);

  _source.PlayOneShot(*_chime);
  _source.PlayOneShot(*_chime, 0.5F);
  // Volumes 1 and 0.5 started together add up to 1.5 times the single peak. This needs the first
  // chime to have ended within its two seconds.
  EXPECT_NEAR(PeakOfNext(2), single * 1.5F, 0.01F);
}

TEST_F(AudioTest, PitchAndMuteReachTheSoundsThatArePlayingOnTheirSourceAlone) {
  AudioSource other;
  other.SetMuted(true);
  _source.PlayOneShot(*_chime);
  EXPECT_GT(PeakOfNext(0.1F), kSilence);

  _source.SetMuted(true);
  // The result is dropped on purpose: the change gets 0.05 s to take effect before silence is
  // demanded.
  PeakOfNext(0.05F);
  EXPECT_LT(PeakOfNext(0.05F), kSilence);
  _source.SetMuted(false);
  EXPECT_GT(PeakOfNext(0.05F), kSilence);

  _source.SetPitch(4);
  // About 0.25 s have passed at normal pitch. Another 0.4 s at pitch 4 covers 1.6 s of the clip,
  // enough to reach its end.
  PeakOfNext(0.4F);
  EXPECT_LT(PeakOfNext(0.1F), kSilence);
}

TEST_F(AudioTest, ABrokenFileIsSilent) {
  const TemporaryFolder folder;
  _source.PlayOneShot(AudioClip(folder.Write("broken.wav", "RIFF")));
  EXPECT_LT(PeakOfNext(0.1F), kSilence);
}

TEST(SoundsTest, NoneClicksOrClips) {
  const Resources assets(ShippedAssets());
  const std::vector<std::string> names = assets.List("sounds", ".wav");
  ASSERT_FALSE(names.empty());
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    const std::vector<std::int16_t> samples = AudioClip(*assets.Find(name)).Decode().value().Samples;
    constexpr int kFullScale = 32767;
    // A sound that starts or stops away from zero clicks. Integer division makes the limit 32 for
    // both ends together.
    EXPECT_LT(std::abs(samples.front()) + std::abs(samples.back()), kFullScale / 1000);
    for (std::size_t index = 1; index < samples.size(); ++index) {
      ASSERT_LT(std::abs(samples[index]), kFullScale * 0.6) << index;
      // A jump of 8191 or more between neighbouring samples would be heard as a click too.
      ASSERT_LT(std::abs(samples[index] - samples[index - 1]), kFullScale / 4) << index;
    }
  }
}

}  // namespace
}  // namespace tessaro
