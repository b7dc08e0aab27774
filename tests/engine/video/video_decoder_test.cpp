#include "engine/video/video_decoder.h"

#include <gtest/gtest.h>

#include "support/files.h"

namespace tessaro {
namespace {

int CountFrames(VideoDecoder& decoder) {
  int frames = 0;
  while (decoder.Advance()) ++frames;
  return frames;
}

TEST(VideoDecoder, DecodesAShippedClipUprightAndInItsColours) {
  const auto clip = VideoClip::Load(Resources(ShippedAssets()), "cairn_keeper");
  ASSERT_TRUE(clip);
  const auto decoder = VideoDecoder::Open(*clip);
  ASSERT_TRUE(decoder);
  ASSERT_EQ(decoder->Size(), Vec2Int(320, 320));
  EXPECT_NEAR(static_cast<float>(CountFrames(*decoder)) * decoder->FrameSeconds(), 5, 0.001);

  std::vector<std::uint8_t> pixels(320 * 320 * 4);
  decoder->ReadPixels(pixels);
  const auto expectColour = [&](int column, int row, Vec4 expected) {
    for (int channel = 0; channel < 4; ++channel) {
      EXPECT_NEAR(pixels[(row * 320 + column) * 4 + channel], expected[channel], 6) << column << ", " << row;
    }
  };
  expectColour(4, 4, {0xf6, 0xb3, 0xa4, 255});     // The sky.
  expectColour(20, 250, {0x8c, 0xcb, 0xc8, 255});  // The lake.
}

TEST(VideoDecoder, RefusesWhatIsNoFilmAndEndsEarlyOnAFileCutShort) {
  const std::string whole = Resources(ShippedAssets()).Read("video/comet_hop.ogv").value();
  const TemporaryFolder folder;
  const auto open = [&](std::string_view bytes) { return VideoDecoder::Open(VideoClip(folder.Write("a.ogv", bytes))); };

  EXPECT_FALSE(open(""));
  EXPECT_FALSE(open("not a film"));
  EXPECT_FALSE(open(whole.substr(0, 200)));
  EXPECT_FALSE(open(whole.substr(whole.size() / 2)));

  const int allFrames = CountFrames(*open(whole));
  const int someFrames = CountFrames(*open(whole.substr(0, whole.size() / 2)));
  EXPECT_GT(someFrames, 0);
  EXPECT_LT(someFrames, allFrames);
}

}  // namespace
}  // namespace tessaro
