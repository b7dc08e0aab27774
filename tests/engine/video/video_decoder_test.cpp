/*
 * Decodes shipped clips and checks their length, size and colours, then opens damaged copies.
 * Refusal shows as an empty result from Open, while a stream that merely stops early must still
 * give the frames it has.
 */
#include "engine/video/video_decoder.h"

#include <gtest/gtest.h>

#include "support/files.h"

namespace tessaro {
namespace {

// Uses the decoder up: Advance has returned false when this ends.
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
  EXPECT_NEAR(static_cast<float>(CountFrames(*decoder)) * decoder->FrameSeconds(), 5, 0.001);

  Bitmap picture;
  // The clip has run out by now, and ReadFrame must still give a picture.
  decoder->ReadFrame(picture);
  ASSERT_EQ(picture.Size(), Vec2Int(320, 320));
  const auto distance = [](Pixel pixel, Vec3 colour) { return glm::distance(Vec3(pixel.R, pixel.G, pixel.B), colour); };
  // The allowed distance of 8 absorbs the loss of compression. Sky and lake are sought at opposite
  // heights, so a flipped picture fails.
  EXPECT_LT(distance(picture.At(4, 315), {0xf6, 0xb3, 0xa4}), 8) << "the sky";
  EXPECT_LT(distance(picture.At(20, 70), {0x8c, 0xcb, 0xc8}), 8) << "the lake";
}

TEST(VideoDecoder, RefusesWhatIsNoFilmAndEndsEarlyOnAFileCutShort) {
  const std::string whole = Resources(ShippedAssets()).Read("video/comet_hop.ogv").value();
  const TemporaryFolder folder;
  // Each call overwrites the same file.
  const auto open = [&](std::string_view bytes) { return VideoDecoder::Open(VideoClip(folder.Write("a.ogv", bytes))); };

  EXPECT_FALSE(open(""));
  EXPECT_FALSE(open("not a film"));
  EXPECT_FALSE(open(whole.substr(0, 200)));
  // The second half of the file lacks the headers at its start, without which nothing can be
  // decoded.
  EXPECT_FALSE(open(whole.substr(whole.size() / 2)));

  const int allFrames = CountFrames(*open(whole));
  const int someFrames = CountFrames(*open(whole.substr(0, whole.size() / 2)));
  EXPECT_GT(someFrames, 0);
  EXPECT_LT(someFrames, allFrames);
}

}  // namespace
}  // namespace tessaro
