/*
 * Measures whether the shipped themes can be read and told apart. Colours are first converted to
 * linear light, from which `Contrast` judges text on its ground and `Difference` judges
 * neighbouring colours. `Mismatch` compares rasterised tiles pixel by pixel, for their symmetry
 * and their distinctness. The limits in the tests are minimum distances, so a new theme or colour
 * has to clear each of them.
 */
#include <cmath>

#include "app/config/shipped_config.h"
#include "engine/graphics/sprite.h"

namespace tessaro {
namespace {

using Themes = ShippedConfig;

// The guidelines ask for this ratio for text of normal size.
constexpr float kLegible = 4.5F;

// Undoes the sRGB transfer curve, which is linear near black and a power above it: 0.5 becomes
// about 0.214. Alpha is ignored, so a translucent colour is judged as if it were opaque.
Vec3 LinearLight(Color color) {
  const auto decode = [](float c) { return c <= 0.04045F ? c / 12.92F : std::pow((c + 0.055F) / 1.055F, 2.4F); };
  return {decode(color.R), decode(color.G), decode(color.B)};
}

/// The contrast ratio of the web's accessibility guidelines, from 1 to 21.
float Contrast(Color a, Color b) {
  // The added 0.05 keeps the divisor above zero and sets the range: white over black is 1.05 /
  // 0.05 = 21.
  const auto luminance = [](Color c) { return glm::dot(LinearLight(c), Vec3(0.2126F, 0.7152F, 0.0722F)) + 0.05F; };
  return std::max(luminance(a), luminance(b)) / std::min(luminance(a), luminance(b));
}

/// How different two colours look: their distance in the Oklab space, where 0.02 is just noticeable.
float Difference(Color a, Color b) {
  const auto oklab = [](Color color) {
    // GLM fills a matrix by columns, and a vector times a matrix takes the dot product with each
    // column. Each triple therefore acts as one row of the usual formula, and the factors must
    // keep this order. White gives cones near (1, 1, 1) and so a result near (1, 0, 0).
    const glm::mat3 toCones(0.4122, 0.5363, 0.0514, 0.2119, 0.6807, 0.1074, 0.0883, 0.2817, 0.6300);
    const glm::mat3 toLab(0.2105, 0.7936, -0.0041, 1.9780, -2.4286, 0.4506, 0.0259, 0.7828, -0.8087);
    return glm::pow(LinearLight(color) * toCones, Vec3(1.0F / 3)) * toLab;
  };
  return glm::distance(oklab(a), oklab(b));
}

TEST_F(Themes, TileColorsStandOutFromEachOtherAndFromTheBoard) {
  for (const IThemeConfig& theme : _config.Themes) {
    SCOPED_TRACE(theme.Id);
    ASSERT_EQ(theme.Tiles.size(), _config.Level.ShapeColors.size());
    EXPECT_GT(Difference(theme.EmptyTileColor, theme.CameraBackgroundColor), 0.06F);
    for (std::size_t i = 0; i < theme.Tiles.size(); ++i) {
      const Color color = theme.Tiles[i].Color;
      EXPECT_GT(Difference(color, theme.EmptyTileColor), 0.14F) << i;
      EXPECT_GT(Difference(color, theme.CameraBackgroundColor), 0.18F) << i;
      // With `j` below `i`, each pair is compared once and no tile with itself.
      for (std::size_t j = 0; j < i; ++j) EXPECT_GT(Difference(color, theme.Tiles[j].Color), 0.115F) << i << ", " << j;
    }
  }
}

/// The share of the pixels in which two pictures of one size differ visibly; the second is mirrored along `flip`.
float Mismatch(const Bitmap& a, const Bitmap& b, glm::bvec2 flip = {false, false}) {
  int count = 0;
  for (int y = 0; y < a.Height(); ++y) {
    for (int x = 0; x < a.Width(); ++x) {
      const Pixel own = a.At(x, y);
      // `b` is read at positions taken from the size of `a`, so it must not be smaller. Flipped in
      // a width of 64, column 0 reads column 63.
      const Pixel other = b.At(flip.x ? a.Width() - 1 - x : x, flip.y ? a.Height() - 1 - y : y);
      // Pixels count only where both are opaque, which leaves out soft edges, and only by their
      // red channel.
      if (own.A == 255 && other.A == 255 && std::abs(own.R - other.R) > 12) ++count;
    }
  }
  return static_cast<float>(count) / static_cast<float>(a.Pixels().size());
}

TEST_F(Themes, EachTileHasAMotifOfItsOwnThatFoldingLeavesAsItIs) {
  for (const IThemeConfig& theme : _config.Themes) {
    std::vector<Bitmap> motifs;
    for (const TileThemeConfig& tile : theme.Tiles) {
      SCOPED_TRACE(theme.Id + " " + std::to_string(motifs.size()));
      // Of the 4096 pixels, at most 20 may differ from the mirror image, and at least 62 from
      // another motif.
      const Bitmap motif = tile.Tile->Rasterize({64, 64});
      EXPECT_LT(Mismatch(motif, motif, {true, false}), 0.005F);
      EXPECT_LT(Mismatch(motif, motif, {false, true}), 0.005F);
      for (const Bitmap& other : motifs) EXPECT_GT(Mismatch(motif, other), 0.015F);
      motifs.push_back(motif);
    }
  }
}

TEST_F(Themes, TextIsLegibleOnEveryGround) {
  for (const IThemeConfig& theme : _config.Themes) {
    SCOPED_TRACE(theme.Id);
    for (const Color ground : {theme.Background.Color, theme.GdprBackground.Color, theme.CameraBackgroundColor,
                               theme.PopupColor, theme.Button.UpColor, theme.LightButton.UpColor}) {
      // The cast relies on the label styles being numbered without gaps; one placed after
      // `MoneyText` would go unchecked.
      for (int i = 0; i <= static_cast<int>(UiLabelStyle::MoneyText); ++i) {
        const auto style = static_cast<UiLabelStyle>(i);
        // The face of the accent button is not among these grounds. The loop over the buttons
        // checks each label style on its own faces.
        if (style == UiLabelStyle::AccentButtonText) continue;
        EXPECT_GE(Contrast(theme.StyleContent(style).Color, ground), kLegible) << "label style " << i;
      }
      EXPECT_GE(Contrast(theme.InGameButton.LabelColor, ground), kLegible);
    }
    for (const UiButtonStyleContent* button :
         {&theme.Button, &theme.AccentButton, &theme.LightButton, &theme.InGamePopUpButton, &theme.AdButton}) {
      // A disabled button may still have something to say, such as the price to save up for.
      for (const Color face : {button->UpColor, button->DownColor, button->DisabledColor}) {
        EXPECT_GE(Contrast(theme.StyleContent(button->LabelStyle).Color, face), kLegible);
      }
    }
    EXPECT_GE(Contrast(theme.InGameButton.IconColor, theme.InGameButton.BorderColor), kLegible);
  }
  for (const Color badge : _config.View.BadgeColors) EXPECT_GE(Contrast(kWhite, badge), kLegible);
}

}  // namespace
}  // namespace tessaro
