/*
 * Checks on four screen shapes that the interface and the camera respect the insets of a display.
 * Each test runs once for each phone listed at the end, with the fixture built from that phone's
 * size and insets. Positions are compared in pixels, counted upwards from the bottom edge.
 */
#include "engine/layout/layout_element.h"
#include "engine/scene/camera.h"
#include "ui/safe_area/safe_area_camera.h"
#include "ui/ui_fixture.h"
#include "ui/widgets/ui_banner.h"

namespace tessaro {
namespace {

struct Phone {
  Vec2Int Size;
  Insets SafeArea;
};

class OnEveryPhone : public testing::WithParamInterface<Phone>, public UiFixture {
 protected:
  OnEveryPhone() : UiFixture(GetParam().Size, GetParam().SafeArea) {}
  const Vec2 _screen = GetParam().Size;
};

TEST_P(OnEveryPhone, ThePageEndsAtTheBannerAndItsBackgroundAtTheEdges) {
  UiBackground* background = nullptr;
  Place([&](Object& root) {
    root.Rect().Stretch();
    background = &AddBackground(root, UiBackgroundStyle::Background);
  });
  const Rect covered = OnScreen(background->GetObject());
  EXPECT_TRUE(covered.Contains({0, 0}) && covered.Contains(_screen));

  const Object& content = _contexts.game().gameCanvasEntity().view().Value->GetObject();
  // The banner is 150 units high on a 1080 x 1920 canvas scaled by the tighter side: on 432 x 1008
  // the factor is 0.4, so the page starts at 24 + 60 = 84.
  const float bannerTop = GetParam().SafeArea.Bottom + 150 * std::min(_screen.x / 1080, _screen.y / 1920);
  EXPECT_NEAR(OnScreen(content).Min.y, bannerTop, 1.5F);
}

TEST_P(OnEveryPhone, ALateBannerStripGetsItsHeight) {
  LayoutElement* strip = nullptr;
  Place([&](Object& root) {
    strip = &LayoutOf(root);
    root.Add<UiBanner>();
  });
  EXPECT_GT(strip->PreferredHeight(), 0);
}

TEST_P(OnEveryPhone, TheCameraFitsItsFrameIntoTheSafeArea) {
  const Object& object = Stage::Instance().Instantiate("Camera", [](Object& root) {
    root.Add<Camera>().SetOrthographic(true);
    root.Get<Camera>()->SetOrthographicSize(8);
    root.Add<SafeAreaCamera>();
  });
  Settle();
  // An orthographic size of 8 is half the height, so the frame to fit is 9 x 16 units.
  const Rect frame{object.Get<Camera>()->WorldToScreen({-4.5F, -8, 1}),
                   object.Get<Camera>()->WorldToScreen({4.5F, 8, 1})};
  const Insets insets = GetParam().SafeArea;
  const Rect safe{{0, insets.Bottom}, _screen - Vec2(0, insets.Top)};
  const Vec2 room = safe.Size() - frame.Size();
  EXPECT_NEAR(frame.Center().y, safe.Center().y, 0.1F);
  // The smaller spare room must be zero: the frame fills the safe area in one direction and does
  // not overrun it in the other.
  EXPECT_NEAR(std::min(room.x, room.y), 0, 0.1F);
}

INSTANTIATE_TEST_SUITE_P(SafeArea, OnEveryPhone,
                         testing::Values(Phone{{540, 960}, {}}, Phone{{432, 1008}, {.Top = 50, .Bottom = 24}},
                                         Phone{{768, 1024}, {.Top = 41}},
                                         Phone{{1080, 2340}, {.Top = 120, .Bottom = 60}}));

}  // namespace

}  // namespace tessaro
