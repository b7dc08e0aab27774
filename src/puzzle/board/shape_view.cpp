/*
 * Keeps the tiles of one shape entity in step with its cells, and turns touches on them into fold
 * requests. A drag replaces the entity's Fold, and the outcome comes back through the listeners:
 * OnShape when the cells have changed, OnFolded when the fold has failed. OnShape compares the new
 * cells with _tiles, and the difference tells the animations which cells the flap has to carry.
 */
#include "puzzle/board/shape_view.h"

#include "app/theme/theme_service.h"
#include "engine/input/hit_box.h"
#include "puzzle/rules/swipe.h"
#include "puzzle/tutorial/tutorial.h"

namespace tessaro {

void ShapeView::Link(Contexts& contexts, GameEntity entity) {
  EngineView::Link(contexts, entity);
  entity.AddShapeListener(*this);
  entity.AddShapeColorListener(*this);
  entity.AddFoldedListener(*this);
  entity.AddSelectedShapeListener(*this);
  entity.AddSelectedShapeRemovedListener(*this);
  entity.AddShapeCompleteListener(*this);
  entity.AddAnyTutorialStepListener(*this);
  entity.AddAnyTutorialRemovedListener(*this);
  entity.AddAnyLevelCompleteListener(*this);
  _configEntity.Create(contexts.config()).AddAnyThemeConfigListener(*this);
  _ghost = &GetObject().Add<TutorialGhost>(contexts.game(), entity);
  // OnShape restarts the ghost, so the ghost must exist by now. This call shows the cells that the
  // entity has already.
  OnShape(entity, entity.shape().Tiles);
}

void ShapeView::OnPointerClick(const PointerEvent& /*event*/) { SetAsSelectedTile(); }

void ShapeView::OnBeginDrag(const PointerEvent& event) {
  if (_contexts.game().isTutorial()) {
    TutorialDrag(event);
  } else {
    NormalDrag(event);
  }
  SetAsSelectedTile();
}

void ShapeView::NormalDrag(const PointerEvent& event) { LinkedEntity().ReplaceFold(SwipeToDirection(event.Delta)); }

void ShapeView::TutorialDrag(const PointerEvent& event) {
  const GameContext& game = _contexts.game();
  if (!game.hasTutorialStep()) return;
  const FoldDirection direction = kTutorialSteps.at(game.tutorialStep().Value).Direction;
  // A swipe that is not clearly in the step's direction asks for no fold, though OnBeginDrag still
  // selects the shape.
  if (IsClearSwipe(event.Delta, direction)) LinkedEntity().ReplaceFold(direction);
}

void ShapeView::SetAsSelectedTile() {
  // The old mark goes first, so that this leaves no second shape selected.
  if (const GameEntity selected = _contexts.game().selectedShapeEntity()) selected.isSelectedShape(false);
  LinkedEntity().isSelectedShape(true);
}

void ShapeView::OnShape(GameEntity entity, const CellSet& tiles) {
  // The running move has to finish before the tiles change: the end of a fold looks up its cells
  // in _tiles with at(), which throws for a cell that has been removed.
  _foldTween.Kill(true);
  const CellSet oldCells = RemoveTilesOutside(tiles);
  const CellSet newCells = AddMissingTiles(tiles);
  PlaceTiles();
  UpdateColor();
  _ghost->Restart();

  // A fold brings in the cells just added, an unfold carries off those just removed. With neither
  // component, the tiles change without a flap.
  if (entity.hasFolded()) {
    const FoldedComponent& folded = entity.folded();
    FoldAnimation(newCells, {folded.MirrorAxis, folded.MirrorSign, folded.MirrorEdge});
  } else if (entity.hasUnfolded()) {
    const UnfoldedComponent& unfolded = entity.unfolded();
    UnfoldAnimation(oldCells, {unfolded.MirrorAxis, unfolded.MirrorSign, unfolded.MirrorEdge});
  }
}

void ShapeView::OnFolded(GameEntity /*entity*/, bool success, int mirrorAxis, int mirrorSign, int mirrorEdge) {
  // A successful fold is shown by OnShape instead, where the new cells are known.
  if (!success) FoldFailAnimation({mirrorAxis, mirrorSign, mirrorEdge});
}

CellSet ShapeView::RemoveTilesOutside(const CellSet& tiles) {
  CellSet removed;
  for (const auto& [cell, tile] : _tiles) {
    if (tiles.contains(cell)) continue;
    tile->GetObject().Destroy();
    removed.insert(cell);
  }
  // Erased in a second loop, since erasing inside the first would invalidate its iterator.
  for (const Cell cell : removed) _tiles.erase(cell);
  return removed;
}

CellSet ShapeView::AddMissingTiles(const CellSet& tiles) {
  CellSet added;
  for (const Cell cell : tiles) {
    if (_tiles.contains(cell)) continue;
    _tiles[cell] = &ShapeTileView::Create(GetObject(), Vec3(0), BoardLayer::Tiles);
    // It covers the whole cell, gaps included, and stays in place while a flap is still on its way there.
    _tiles[cell]->GetObject().Add<HitBox>();
    added.insert(cell);
  }
  return added;
}

void ShapeView::PlaceTiles() {
  Vec2 sum(0);
  for (const auto& [cell, tile] : _tiles) sum += cell;
  // The shape moves to the mean of its cells, so (0, 0) and (1, 0) put it at (0.5, 0). There must
  // be at least one tile. The tiles are placed afterwards, because moving their parent carries
  // them along.
  GetObject().SetPosition(OnBoard(sum / static_cast<float>(_tiles.size())));
  for (const auto& [cell, tile] : _tiles) tile->GetObject().SetPosition(OnBoard(cell));
}

void ShapeView::UpdateColor() {
  TileThemeConfig look = ThemeService::IndexToTileThemeConfig(LinkedEntity().shapeColor().Value);
  look.Color = Lerp(look.Color, kWhite, _whiteness);
  for (const auto& [cell, tile] : _tiles) tile->SetLook(look);
  if (_flap) _flap->SetLook(look);
}

}  // namespace tessaro
