/*
 * Tours the pages of the game once for each listed phone and inspects each stop for texts that
 * overflow or shrink too far and for buttons that are too small or too high up. The parameter sets
 * size, safe area and language before the launch, and the tour calls the inspection back. The
 * checks use EXPECT, so one bad label does not hide the next.
 */
#include "autoplay/page_tour.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/label.h"
#include "engine/scene/object.h"
#include "engine/storage/preferences.h"
#include "journey.h"

namespace tessaro {
namespace {

struct Phone {
  Vec2Int Size;
  Insets SafeArea;
  const char* Language;
};

/// Every page must fit every shape of screen in every language.
class PageLayout : public Journey, public testing::WithParamInterface<Phone> {
 protected:
  void ExpectLegibleTexts() {
    static constexpr float kLeastFontSize = 30;
    for (const Canvas* canvas : Canvases::Instance().BottomToTop()) {
      canvas->ForEachVisible([](Graphic& graphic, const CanvasPlacement&, const std::optional<Rect>&) {
        const auto* label = dynamic_cast<Label*>(&graphic);
        if (label == nullptr || label->PlainText().empty()) return;
        EXPECT_FALSE(label->Overflows()) << label->PlainText();
        // A label whose own maximum is below 30 is held to that maximum: one designed for 24 must
        // be drawn at 24.
        EXPECT_GE(label->FontSize(), std::min(kLeastFontSize, label->MaxSize())) << label->PlainText();
      });
    }
  }

  void ExpectLargeButtonsInTheSafeArea() {
    const auto& [size, safeArea, language] = GetParam();
    // The minimum of 120 is in canvas units and scales with the screen, less one pixel of slack:
    // at a scale of 0.5 a side must reach 59.
    const float leastSide = 120 * Canvases::Instance().BottomToTop().front()->Scale() - 1;
    for (const VisibleButton& button : State().Buttons) {
      EXPECT_GE(std::min(button.Size.x, button.Size.y), leastSide) << button.Name;
      // This is the button's top edge, as y grows downwards. With a center at 80 and a height of
      // 60 it lies at 50, which just clears an inset of 50.
      EXPECT_GE(button.Center.y - button.Size.y / 2, safeArea.Top) << button.Name;
    }
  }

  void Inspect() {
    SCOPED_TRACE(State().Describe());
    ExpectLegibleTexts();
    ExpectLargeButtonsInTheSafeArea();
  }
};

TEST_P(PageLayout, TextsFitAndButtonsAreLargeEnough) {
  Save([](Preferences& saved) {
    saved.SetInt("Tessaro.Gdpr.Consent", 3);
    SaveReturningPlayer(saved, kToursCompletedLevels);
  });
  _options.Launch.Size = GetParam().Size;
  _options.Launch.Device.SafeArea = GetParam().SafeArea;
  _options.Launch.Device.Language = GetParam().Language;
  _options.Launch.Device.Country = "DE";
  Launch();
  TourEveryPage(Game(), [this] { Inspect(); });
}

// The language also names the test, and names must be unique within a suite, so a second phone
// with the same language needs another naming scheme.
INSTANTIATE_TEST_SUITE_P(Phones, PageLayout,
                         testing::Values(Phone{{540, 960}, {}, "English"}, Phone{{768, 1024}, {}, "German"},
                                         Phone{{432, 1008}, {.Top = 50, .Bottom = 24}, "French"},
                                         Phone{{540, 960}, {.Top = 50, .Bottom = 24}, "Spanish"},
                                         Phone{{432, 1008}, {}, "Italian"}, Phone{{540, 960}, {}, "Portuguese"}),
                         [](const auto& test) { return test.param.Language; });

}  // namespace

}  // namespace tessaro
