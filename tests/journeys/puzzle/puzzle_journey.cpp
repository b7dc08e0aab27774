/*
 * Helpers for tests that play on a board of their own. A board is written as rows of letters,
 * saved as the drawn level's picture in the test's assets and then started; the other methods look
 * up objects and shapes in the running game.
 */
#include "puzzle_journey.h"

#include "engine/graphics/bitmap.h"
#include "engine/scene/stage.h"
#include "puzzle/board/shape_view.h"
#include "puzzle/moves/live_shapes.h"

namespace tessaro {

// Capitals are cells that a shape covers at the start, small letters and '#' are uncovered cells,
// and '.' is blank. Rows must be equally long, and an unknown letter throws.
void PuzzleJourney::StartOnBoard(const std::vector<std::string>& rows) {
  const std::map<char, std::uint32_t> colors = {{'.', 0x000000}, {'#', 0xffffff}, {'A', 0xff0000}, {'a', 0x800000},
                                                {'B', 0x00ff00}, {'b', 0x008000}, {'C', 0x0000ff}, {'c', 0x000080}};
  Bitmap image(Vec2Int(rows[0].size(), rows.size()));
  for (int y = 0; y < image.Height(); ++y) {
    for (int x = 0; x < image.Width(); ++x) {
      // The first row of text is the top, while y counts from the bottom: of two rows, y = 1 reads
      // rows[0].
      image.At(x, y) = Pixel::From(Color::FromRgb(colors.at(rows[rows.size() - 1 - y][x])));
    }
  }
  ASSERT_TRUE(image.SavePng(DrawnLevelFile()));
  StartOnLevel(kDrawnLevel);
}

int PuzzleJourney::CountObjects(std::string_view name) {
  int count = 0;
  Stage::Instance().Root().ForEachActive([&](const Object& object) { count += object.Name() == name ? 1 : 0; });
  return count;
}

// Needs at least one live shape.
const ShapeView& PuzzleJourney::FirstShape() {
  const GameEntity shape = LiveShapes(Contexts::sharedInstance().game()).GetEntities().front();
  return *shape.view().Value->GetObject().Get<ShapeView>();
}

std::filesystem::path PuzzleJourney::DrawnLevelFile() const {
  return _assets.Path() / fmt::format("levels/regular/{:03}.png", kDrawnLevel);
}

}  // namespace tessaro
