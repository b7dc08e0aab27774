/*
 * Checks how SVG sprites are read, stretched and limited in size, and how icons are found by name.
 * Pixels are probed on both sides of an edge, which catches a shift of a single pixel.
 */
#include "engine/graphics/sprite.h"

#include <gtest/gtest.h>

#include "engine/core/resources.h"
#include "engine/graphics/atlas.h"
#include "support/files.h"

namespace tessaro {
namespace {

TEST(Sprite, StretchesToExactlyThePixelsAskedFor) {
  const auto sprite = Sprite::FromSvg(R"(<?xml version="1.0"?>
      <svg stroke-width="3" width="40" height="20" data-border="8"><rect width="20" height="10" fill="#f00"/></svg>)");
  ASSERT_TRUE(sprite);
  EXPECT_EQ(sprite->Size(), Vec2(40, 20));
  EXPECT_EQ(sprite->Border(), 8);

  // The rectangle fills the left and upper half of the drawing. In 10 by 30 pixels that is columns
  // 0 to 4 and, counted from the bottom, rows 15 to 29.
  const Bitmap bitmap = sprite->Rasterize({10, 30});
  ASSERT_EQ(bitmap.Size(), Vec2Int(10, 30));
  EXPECT_EQ(bitmap.At(4, 15), (Pixel{255, 0, 0, 255}));
  EXPECT_EQ(bitmap.At(5, 15).A, 0);
  EXPECT_EQ(bitmap.At(4, 14).A, 0);
}

TEST(Sprite, SoftArtTakesNoMoreTexelsThanItIsWorth) {
  const auto sprite = Sprite::FromSvg(R"(<svg width="40" height="40" data-max-pixels="32"/>)");
  // The width of 500 is cut to the limit of 32, while the height of 20 is below it and stays.
  EXPECT_EQ(Atlas().FindSprite(*sprite, {500, 20}).Texels.Size(), Vec2(32, 20));
}

TEST(Sprite, NeedsARootElementWithASize) {
  // A size that is absent, malformed or zero is refused just like an unfinished element.
  for (const char* text : {"", "<svg", "<svg/>", "<svg width=>", R"(<svg width="0" height="4"/>)"}) {
    EXPECT_FALSE(Sprite::FromSvg(text)) << text;
  }
}

TEST(Sprite, FindsIconsByName) {
  const Resources resources(ShippedAssets());
  const auto arrow = Sprite::Load(resources, "icon:arrow_drop_up");
  ASSERT_TRUE(arrow);
  const Bitmap bitmap = arrow->Rasterize({48, 48});
  EXPECT_EQ(bitmap.At(18, 21), (Pixel{255, 255, 255, 255}));
  EXPECT_EQ(bitmap.At(18, 27).A, 0);

  // A name must match as a whole: "icon:a" is merely how the arrow's name begins.
  for (const char* name : {"icon:", "icon:a", "icon:no_such_icon", "icon:settingsx", "no_such_image"}) {
    EXPECT_FALSE(Sprite::Load(resources, name)) << name;
  }
}

}  // namespace
}  // namespace tessaro
