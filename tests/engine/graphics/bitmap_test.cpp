/*
 * Checks that bitmaps survive being saved and read as PNG, that unusable files yield nothing, and
 * that palette images are read with row 0 at the bottom.
 */
#include "engine/graphics/bitmap.h"

#include <gtest/gtest.h>

#include "engine/core/resources.h"
#include "support/files.h"

namespace tessaro {
namespace {

TEST(Bitmap, SurvivesAPngRoundTripAndRejectsDamagedFiles) {
  const TemporaryFolder folder;
  Bitmap bitmap({3, 2}, {1, 2, 3, 255});
  // A half transparent pixel shows that colours come back exactly and are not altered by their
  // alpha.
  bitmap.At(2, 0) = {200, 100, 50, 128};
  ASSERT_TRUE(bitmap.SavePng(folder.Path() / "a.png"));
  // Saving does not create the folder that is lacking; it reports failure.
  EXPECT_FALSE(bitmap.SavePng(folder.Path() / "missing" / "a.png"));

  const std::string bytes = *Resources(folder.Path()).Read("a.png");
  EXPECT_EQ(Bitmap::FromPng(bytes), bitmap);
  EXPECT_FALSE(Bitmap::FromPng(""));
  EXPECT_FALSE(Bitmap::FromPng("not a picture"));
  // The first half still starts like a proper PNG, so the damage shows only further on.
  EXPECT_FALSE(Bitmap::FromPng(bytes.substr(0, bytes.size() / 2)));
}

TEST(Bitmap, ReadsPalettesWithTransparencyAndCountsRowsFromTheBottom) {
  // One bit a pixel: red above a clear pixel.
  constexpr char kFile[] =
      "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x01\x00\x00\x00\x02\x01\x03"
      "\x00\x00\x00\xa3\x4f\x24\x64\x00\x00\x00\x06\x50\x4c\x54\x45\x00\x00\xff\xff\x00\x00\xc5\xfa\x8b\xd3\x00"
      "\x00\x00\x01\x74\x52\x4e\x53\x00\x40\xe6\xd8\x66\x00\x00\x00\x0c\x49\x44\x41\x54\x78\x9c\x63\x68\x60\x60"
      "\x00\x00\x01\x84\x00\x81\xf9\xfe\x65\x88\x00\x00\x00\x00\x49\x45\x4e\x44\xae\x42\x60\x82";
  // The length has to be given, as the data contains zero bytes. Less one, it leaves out the
  // literal's own terminator.
  const auto bitmap = Bitmap::FromPng({kFile, sizeof kFile - 1});
  ASSERT_TRUE(bitmap);
  EXPECT_EQ(bitmap->At(0, 1), (Pixel{255, 0, 0, 255}));
  EXPECT_EQ(bitmap->At(0, 0).A, 0);
}

}  // namespace
}  // namespace tessaro
