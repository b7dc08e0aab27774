/*
 * Makes each tile of a completed level hop twice, diagonal by diagonal. The completion event
 * starts a delayed call to `PlayWave`, which goes through the live shapes and gives every tile its
 * own sequence, with a delay worked out from its cell.
 */
#include "puzzle/board/level_complete_view.h"

#include "engine/tween/sequence.h"
#include "puzzle/board/shape_view.h"
#include "puzzle/moves/live_shapes.h"
#include "puzzle/rules/bounds.h"

namespace tessaro {

namespace {

constexpr float kWaveDelay = 0.7F;
/// The time from one diagonal to the next, and also that of every rise, fall and rest of a tile.
constexpr float kBeatSeconds = 0.1F;
// These are depths, and smaller is nearer the camera. Tiles rest at `kBoardDepth`, 0.5, so the
// first hop rises by 0.4 and the second only by 0.3.
constexpr float kFirstHopDepth = 0.1F;
constexpr float kSecondHopDepth = 0.2F;

Tween DepthTo(ShapeTileView& tile, float depth) {
  return TweenProperty(
      tile, [&tile] { return tile.Depth(); }, [&tile](float value) { tile.SetDepth(value); }, depth, kBeatSeconds);
}

void HopTwice(ShapeTileView& tile, float delay) {
  Sequence(tile)
      .Append(DepthTo(tile, kFirstHopDepth))
      .Append(DepthTo(tile, kBoardDepth))
      .AppendInterval(kBeatSeconds)
      .Append(DepthTo(tile, kSecondHopDepth))
      .Append(DepthTo(tile, kBoardDepth))
      .SetDelay(delay);
}

void PlayWave() {
  GameContext& game = Contexts::sharedInstance().game();
  // The level may have ceased to be complete during the delay before the wave.
  if (!game.isLevelComplete()) return;

  const int firstDiagonal = GetBounds(game.levelShape().Tiles).Min.y;
  for (const GameEntity shape : LiveShapes(game).GetEntities()) {
    for (const auto& [cell, tile] : shape.view().Value->GetObject().Get<ShapeView>()->Tiles()) {
      // Cells with the same x + y hop together. With a `firstDiagonal` of 0, cell (2, 1) waits
      // four beats, or 0.4 seconds.
      HopTwice(*tile, static_cast<float>(cell.x + cell.y - firstDiagonal + 1) * kBeatSeconds);
    }
  }
}

}  // namespace

void LevelCompleteView::OnCreate() {
  _listener.Create(Contexts::sharedInstance().game()).AddAnyLevelCompleteListener(*this);
}

void LevelCompleteView::OnAnyLevelComplete(GameEntity /*entity*/) { DelayedCall(*this, kWaveDelay, PlayWave); }

}  // namespace tessaro
