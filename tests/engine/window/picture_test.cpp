/*
 * Builds small stages, has a Photographer turn them into bitmaps and checks single pixels or
 * counts of them. Colours are chosen so that a pixel tells where it came from: the ground is pure
 * blue and most shapes are red, green or white, which makes a mixture the sign of a soft edge. The
 * last tests compare partial drawing with a whole picture and watch which atlas patches a repaint
 * asks for.
 */
#include <fmt/format.h>

#include "engine/canvas/bitmap_image.h"
#include "engine/canvas/clip_area.h"
#include "engine/canvas/image.h"
#include "engine/graphics/draw_plan.h"
#include "engine/graphics/sprite.h"
#include "engine/scene/camera.h"
#include "engine/stage_fixture.h"
#include "engine/window/photographer.h"
#include "engine/window/stage_painter.h"
#include "engine/world/quad.h"

namespace tessaro {

// GoogleTest finds this through the namespace of Pixel, so it must not move into the unnamed
// namespace below. It makes failures show colours as hex.
void PrintTo(Pixel pixel, std::ostream* out) {
  *out << fmt::format("#{:02x}{:02x}{:02x}{:02x}", pixel.R, pixel.G, pixel.B, pixel.A);
}

namespace {

constexpr Pixel kRed{255, 0, 0, 255};
constexpr Pixel kGreen{0, 255, 0, 255};
constexpr Pixel kGround{0, 0, 255, 255};

/// The camera shows the world's origin at pixel (250, 500), and a unit as 100 pixels.
class PictureTest : public StageFixture {
 protected:
  PictureTest() {
    Object& object = _stage.Root().AddChild("Camera");
    object.SetPosition({0, 0, -5});
    _camera = &object.Add<Camera>();
    // At 90 degrees the view reaches 5 units up and down at a distance of 5, so the 1000 pixels of
    // height show 10 units.
    _camera->SetFieldOfView(90);
    _camera->SetBackgroundColor(kGround.ToColor());
  }

  // The sprites are held by pointer, so those handed out earlier stay valid while the vector
  // grows.
  const Sprite* MakeSprite(std::string_view body) {
    const std::string svg = fmt::format(R"(<svg width="100" height="100" data-border="40">{}</svg>)", body);
    return _sprites.emplace_back(Sprite::FromSvg(svg)).get();
  }

  template <class T, class... Arguments>
  static T& AddAtPixels(Object& parent, Vec2 corner, Vec2 size, Arguments... arguments) {
    Object& object = parent.AddChild("Graphic");
    // Doubled because a canvas unit is half a pixel.
    object.Rect().Pin({0, 0}, size * 2.0F, corner * 2.0F);
    return object.Add<T>(arguments...);
  }

  Quad& AddQuad(Vec3 position, Pixel color) {
    Object& object = _stage.Root().AddChild("Quad");
    object.SetPosition(position);
    auto& quad = object.Add<Quad>();
    quad.SetColor(color.ToColor());
    return quad;
  }

  Camera* _camera;
  std::vector<std::unique_ptr<Sprite>> _sprites;
  Photographer _photographer;
};

TEST_F(PictureTest, SlicedImagesHaveCrispEdgesAndNeitherSeamsNorDarkFringes) {
  const Sprite* rounded = MakeSprite(R"(<rect width="100" height="100" rx="40" fill="#fff"/>)");
  Object& canvas = AddCanvas();
  AddAtPixels<Image>(canvas, {10.3F, 10.3F}, {300, 101}, rounded, ImageMode::Sliced);
  AddAtPixels<Image>(canvas, {10, 200}, {300, 10}, rounded, ImageMode::Sliced);
  const Bitmap picture = _photographer.TakePicture();

  // The corner at 10.3 must snap to whole pixels: white from 10 to 309 and ground outside, with no
  // blended column at the edges or where the slices meet.
  for (int x = 0; x < 320; ++x) ASSERT_EQ(picture.At(x, 60), x >= 10 && x < 310 ? Pixel::From(kWhite) : kGround) << x;
  // The radius of 40 units is 20 pixels, and such a corner leaves about 20 × (1 - 0.71), or 6
  // pixels, of the diagonal free. Pixel 14 is 4 from the corner at 10 and stays ground; pixel 18
  // is 8 away and is white.
  EXPECT_EQ(picture.At(14, 14), kGround);
  EXPECT_EQ(picture.At(18, 18), Pixel::From(kWhite));
  // A height of 10 pixels has no room for two borders of 20, so the corners must shrink to a
  // radius of about 5. At 16 even the outermost row is then white.
  EXPECT_EQ(picture.At(10, 200), kGround);
  EXPECT_EQ(picture.At(16, 200), Pixel::From(kWhite));
  // Ground and white both have full blue, so less of it could only come from a dark colour
  // bleeding into an edge. One step is left for rounding.
  EXPECT_TRUE(std::ranges::all_of(picture.Pixels(), [](Pixel pixel) { return pixel.B >= 254; }));
}

TEST_F(PictureTest, ShowsBitmapsUprightAndClipsLists) {
  Object& canvas = AddCanvas();
  auto& video = AddAtPixels<BitmapImage>(canvas, {300, 0}, {100, 100});
  video.SetCornerRadius(40);
  // One pixel wide and two high, red in row 0 and green in row 1, stretched over 100 x 100 pixels.
  video.EditBitmap() = Bitmap({1, 2}, kRed);
  video.EditBitmap().At(0, 1) = kGreen;
  Object& list = AddAtPixels<ClipArea>(canvas, {100, 100}, {50, 50}).GetObject();
  // Reaches past the clip area on every side, so only the clipping can keep it to 50 x 50.
  AddAtPixels<Image>(list, {-50, -50}, {200, 200}).SetColor(kRed.ToColor());
  const Bitmap picture = _photographer.TakePicture();

  EXPECT_EQ(picture.At(350, 10), kRed);
  EXPECT_EQ(picture.At(350, 90), kGreen);
  EXPECT_EQ(picture.At(302, 2), kGround);
  // Skips the first 100 rows, where the red half of the video lies.
  EXPECT_EQ(std::ranges::count(picture.Pixels().subspan(100 * picture.Width()), kRed), 50 * 50);
}

TEST_F(PictureTest, OrdersQuadsByLayerThenDepthThenTree) {
  // The camera looks along z from -5, so a smaller z is nearer. This red quad must win by depth
  // although the green one comes later in the tree.
  AddQuad({0, 0, 0}, kRed);
  AddQuad({0, 0, 0.01F}, kGreen);
  AddQuad({0, 2, 0}, kGreen);
  // The depths are as good as equal, so the later place in the tree decides. The half turn shows
  // the quad from behind, where it must be drawn as well.
  AddQuad({0, 2, 1e-6F}, kRed).GetObject().SetLocalRotation(FromEulerAngles({0, 180, 0}));
  // Farther away and earlier in the tree, so it wins by its layer alone.
  AddQuad({0, -2, 0.1F}, kRed).SetLayer(1);
  AddQuad({0, -2, 0}, kGreen);
  for (const bool isOrthographic : {false, true}) {
    _camera->SetOrthographic(isOrthographic);
    const Bitmap picture = _photographer.TakePicture();
    for (const int y : {300, 500, 700}) EXPECT_EQ(picture.At(250, y), kRed) << y;
  }
}

// Nothing is multisampled: a turned tile's smooth edges are the soft edges of its sprite.
TEST_F(PictureTest, TurnedQuadsAreShadedAndHaveTheSmoothEdgesOfTheirSprites) {
  Quad& quad = AddQuad({0, 0, 0}, kRed);
  quad.GetObject().SetLocalRotation(FromEulerAngles({0, 60, 20}));
  quad.SetSprite(MakeSprite(R"(<rect x="4" y="4" width="92" height="92" rx="20" fill="#fff"/>)"));
  const Bitmap picture = _photographer.TakePicture();
  // Below the full 255 because the quad is turned and therefore shaded.
  EXPECT_NEAR(picture.At(250, 500).R, 200, 30);
  // A pixel with both red and blue is a blend of quad and ground, which hard edges would not
  // produce.
  EXPECT_GT(std::ranges::count_if(picture.Pixels(), [](Pixel pixel) { return pixel.R > 0 && pixel.B > 0; }), 50);
}

TEST_F(PictureTest, RepeatsAQuadsSpriteFromItsOffset) {
  Quad& quad = AddQuad({0, 0, 0}, kRed);
  quad.GetObject().SetLocalScale({3, 1, 1});
  quad.SetSprite(MakeSprite(R"(<rect width="50" height="100" fill="#fff"/>)"));
  quad.SetTextureTransform({3, 1}, {0.5F, 0});
  const Bitmap picture = _photographer.TakePicture();
  // The quad covers 100 to 400, and each repeat takes 100 pixels, its first half filled. The
  // offset of half a repeat puts an empty half first, so 125 is ground and 175 red. The last
  // sample, 425, lies beyond the quad.
  for (int half = 0; half < 7; ++half) EXPECT_EQ(picture.At(125 + 50 * half, 500), half % 2 ? kRed : kGround) << half;
}

TEST_F(PictureTest, StaysRightWhenTheAtlasOverflows) {
  // Each sprite shows as a stripe beside the next, and the last round needs more than the largest atlas holds.
  for (const int count : {2, 2, 2, 2, 12}) {
    Object& canvas = AddCanvas();
    // Counts on from the sprites of earlier rounds, so each of the 20 sprites has its own red,
    // from 0 to 190.
    const auto shade = [first = _sprites.size()](int i) { return static_cast<std::uint8_t>(10 * (first + i)); };
    for (int i = 0; i < count; ++i) {
      const Sprite* sprite = MakeSprite(fmt::format(R"(<rect width="9" height="100" fill="#{:02x}0000"/>)", shade(i)));
      // The images overlap and start 40 pixels apart. The filled part is 9% of 600, or 54 pixels,
      // so each stripe reaches under the next one and leaves no gap.
      AddAtPixels<Image>(canvas, {40 * i, 0}, {600, 900}, sprite);
    }
    const Bitmap picture = _photographer.TakePicture();
    for (int i = 0; i < count; ++i) EXPECT_EQ(picture.At(40 * i + 20, 450), (Pixel{shade(i), 0, 0, 255})) << i;
    canvas.Destroy();
  }
}

TEST_F(PictureTest, DrawsOnlyWhatChangedAndComesOutAsTheWholePicture) {
  const Sprite* rounded = MakeSprite(R"(<rect width="100" height="100" rx="40" fill="#fff"/>)");
  Object& canvas = AddCanvas();
  auto& below = AddAtPixels<Image>(canvas, {40.3F, 40.6F}, {120, 80}, rounded, ImageMode::Sliced);
  auto& above = AddAtPixels<Image>(canvas, {100, 70}, {90, 90}, rounded, ImageMode::Sliced);
  above.SetColor(kGreen.ToColor().WithA(0.6F));
  Object& list = AddAtPixels<ClipArea>(canvas, {220, 300}, {100, 60}).GetObject();
  Object& row = AddAtPixels<Image>(list, {-20, 10}, {140, 20}).GetObject();
  Quad& quad = AddQuad({0.5F, -1, 0}, kRed);

  // The changes add up: each one starts from the stage the previous one left.
  const std::vector<std::pair<const char*, std::function<void()>>> changes = {
      {"a move",
       [&] {
         below.GetObject().Rect().SetAnchoredPosition({90.7F, 100.2F});
       }},
      {"an order", [&] { below.GetObject().SetAsLastSibling(); }},
      {"a colour", [&] { above.SetColor(kRed.ToColor()); }},
      {"a scroll",
       [&] {
         row.Rect().SetAnchoredPosition({-50, 61});
       }},
      {"a turn",
       [&] {
         quad.GetObject().SetLocalRotation(FromEulerAngles({30, 50, 10}));
       }},
      {"a hiding", [&] { above.GetObject().SetActive(false); }},
      {"a camera",
       [&] {
         _camera->GetObject().SetPosition({0.3F, 0, -6});
       }},
  };
  // Gives the photographer an earlier picture, so that the following ones can be drawn from their
  // changes.
  _photographer.TakePicture();
  for (const auto& [what, change] : changes) {
    change();
    const Bitmap drawn = _photographer.TakePicture();
    // The same stage drawn in full must match to the pixel, so a region that was wrongly left
    // alone shows up here.
    EXPECT_TRUE(drawn == _photographer.TakeWholePicture()) << what;
  }
}

TEST_F(PictureTest, MovingAndPulsingRasterisesNothingAnew) {
  const Sprite* sprite = MakeSprite(R"(<circle cx="50" cy="50" r="50"/>)");
  Object& object = AddAtPixels<Image>(AddCanvas(), {0, 0}, {50.5F, 50.5F}, sprite).GetObject();
  AddQuad({0, 0, 0}, kRed).SetSprite(sprite);
  StagePainter painter;
  const DrawList& frame = painter.Paint();
  DrawPlan plan;
  plan.Make(frame, std::array{PixelRect{Vec2Int(0), frame.Size}});
  // The canvas image and the quad in the world share one sprite and must fit into a single draw
  // call.
  EXPECT_EQ(plan.Calls().size(), 1);
  // Takes away the patches of the first paint, so whatever is found at the end came from the loop.
  painter.GetAtlas().TakePatches();
  for (int step = 0; step < 40; ++step) {
    object.Rect().SetAnchoredPosition(Vec2(7.31F * step));
    // Odd steps return to full size, while even ones grow from 0.8 to 1.18, so the sprite is shown
    // both smaller and larger than at first.
    object.SetLocalScale(Vec3(step % 2 ? 1 : 0.8F + 0.01F * step));
    painter.Paint();
  }
  EXPECT_TRUE(painter.GetAtlas().TakePatches().empty());
}

}  // namespace
}  // namespace tessaro
