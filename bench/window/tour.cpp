// Shows every page of the game in a real window and quits, so that its peak memory can be read.

#include "autoplay/page_tour.h"
#include "engine/window/window.h"
#include "play/saved_game.h"

namespace tessaro {
namespace {

class DriverWithWindow : public Driver {
 public:
  DriverWithWindow(const DriverOptions& options, Window& window) : Driver(options), _window(window) {}

 private:
  // Every frame is painted into memory that the next one reuses, so a sample of them reaches the same peak.
  static constexpr int kFramesPerPicture = 4;

  void RunFrame(GameRun& run) override {
    RunFrameAndDraw(run, [this] {
      if (++_changes % kFramesPerPicture == 0) _window.Draw();
    });
  }

  Window& _window;
  int _changes = 0;
};

}  // namespace
}  // namespace tessaro

int main() {
  using namespace tessaro;
  const SavedGame saved(kToursCompletedLevels);
  Window window("Tour", Vec2Int(540, 960));
  DriverWithWindow game(saved.Options, window);
  TourEveryPage(game);
}
