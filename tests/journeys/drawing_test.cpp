// A window draws only where its picture has changed. These journeys check that nothing a player can do is missed: now
// and then, the picture that was drawn bit by bit is compared with the whole picture drawn afresh.

#include "autoplay/page_tour.h"
#include "engine/scene/screen.h"
#include "engine/storage/preferences.h"
#include "engine/window/photographer.h"
#include "entity_model/contexts.h"
#include "journeys/journey.h"
#include "puzzle/moves/live_shapes.h"
#include "puzzle/rules/fold.h"

namespace tessaro {
namespace {

// Prime, so that the comparisons fall on every phase of the animations.
constexpr int kFramesBetweenComparisons = 7;
constexpr int kMostChannelDifference = 1;

struct Difference {
  int Count = 0;
  Vec2Int First{0};
  Pixel Drawn;
  Pixel Whole;
};

Difference Compare(const Bitmap& drawn, const Bitmap& whole) {
  Difference difference;
  const auto differs = [](Pixel a, Pixel b) {
    return std::max({std::abs(a.R - b.R), std::abs(a.G - b.G), std::abs(a.B - b.B)}) > kMostChannelDifference;
  };
  for (int y = drawn.Height() - 1; y >= 0; --y) {
    for (int x = 0; x < drawn.Width(); ++x) {
      if (!differs(drawn.At(x, y), whole.At(x, y))) continue;
      if (difference.Count++ == 0) difference = {1, {x, drawn.Height() - 1 - y}, drawn.At(x, y), whole.At(x, y)};
    }
  }
  return difference;
}

/// Draws every frame whose picture has changed, as a window does, and every few frames compares the picture with the
/// whole of it drawn afresh. Only the first difference is reported.
class DrawingDriver : public Driver {
 public:
  using Driver::Driver;

  int Comparisons() const { return _comparisons; }

 private:
  void RunFrame(GameRun& run) override {
    RunFrameAndDraw(run, [this] { GetPhotographer().Draw(); });
    if (++_frames % kFramesBetweenComparisons == 0 && !_hasDiffered) CompareWithWhole();
  }

  void CompareWithWhole() {
    const Bitmap drawn = GetPhotographer().Read();
    const Bitmap whole = GetPhotographer().TakeWholePicture();
    ++_comparisons;
    const Difference difference = Compare(drawn, whole);
    if (difference.Count == 0) return;

    _hasDiffered = true;
    const std::filesystem::path folder = testing::TempDir();
    EXPECT_TRUE(drawn.SavePng(folder / "drawn.png") && whole.SavePng(folder / "whole.png"));
    const auto text = [](Pixel pixel) { return fmt::format("#{:02x}{:02x}{:02x}", pixel.R, pixel.G, pixel.B); };
    ADD_FAILURE() << fmt::format(
        "In frame {}, {} pixels were not drawn again; the first, {} pixels from the left and {} from the top, is {} "
        "where it should be {}. The pictures are drawn.png and whole.png in {}",
        _frames, difference.Count, difference.First.x, difference.First.y, text(difference.Drawn),
        text(difference.Whole), folder.string());
  }

  int _frames = 0;
  int _comparisons = 0;
  bool _hasDiffered = false;
};

class Drawing : public Journey {
 protected:
  std::unique_ptr<Driver> MakeGame() const override { return std::make_unique<DrawingDriver>(_options); }

  int Comparisons() { return static_cast<DrawingDriver&>(Game()).Comparisons(); }

  /// Swipes the first shape where its copy would not fit, so that it swings and falls back.
  void FoldInVain() {
    const Snapshot now = State();
    const Board board = LiveShapes(Contexts::sharedInstance().game()).CurrentBoard();
    const auto direction = std::ranges::find_if(
        kFoldDirections, [&](FoldDirection way) { return !TryFold(now.Shapes.at(0), way, board).Success; });
    ASSERT_NE(direction, kFoldDirections.end());
    Game().Swipe(*now.Shapes[0].begin(), *direction);
  }
};

TEST_F(Drawing, MissesNothingOnTheWayThroughThePagesAdsThemesAndLevels) {
  Save([](Preferences& saved) { SaveReturningPlayer(saved, kToursCompletedLevels); });
  Launch();
  TourEveryPage(Game());
  EXPECT_GT(Comparisons(), 500);
}

TEST_F(Drawing, MissesNothingOfTheTutorialItsWaveAndItsPopup) {
  Start();
  for (int level = 0; level < 2; ++level) {
    Wait(2);
    Solve();
    Tap("ContinueButton");
  }
  WaitForLevel(2);
  EXPECT_GT(Comparisons(), 50);
}

TEST_F(Drawing, MissesNothingOfFoldsUndoHintsAResizeAndTheCoins) {
  StartOnLevel(4);
  FoldInVain();
  Wait(1);
  FoldBadly();
  Wait(0.5);
  Tap("UndoButton");
  Wait(0.5);
  Tap("HintButton");
  WatchAd();
  Wait(1);

  Screen::Instance().Resize({720, 900});
  Wait(1);
  Solve();
  Tap("ClaimButton");
  Wait(1);
  Screen::Instance().Resize({540, 960});
  Wait(3);
  EXPECT_GT(Comparisons(), 50);
}

}  // namespace
}  // namespace tessaro
