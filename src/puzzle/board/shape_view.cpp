#include "puzzle/board/shape_view.h"

#include "app/theme/theme_service.h"
#include "puzzle/rules/swipe.h"
#include "puzzle/tutorial/tutorial.h"
#include "puzzle/tutorial/tutorial_ghost.h"

namespace tessaro {

void ShapeView::Link(Contexts& contexts, GameEntity entity) {
  EngineView::Link(contexts, entity);
  entity.AddShapeListener(*this);
  entity.AddShapeColorListener(*this);
  entity.AddFoldedListener(*this);
  entity.AddShapeCompleteListener(*this);
  _configEntity.Create(contexts.config()).AddAnyThemeConfigListener(*this);
  GetObject().Add<TutorialGhost>(contexts.game(), entity);
  OnShape(entity, entity.shape().Tiles);
}

void ShapeView::OnPointerClick(const PointerEvent& /*event*/) { SetAsSelectedTile(); }

void ShapeView::OnBeginDrag(const PointerEvent& event) {
  const GameContext& game = _contexts.game();
  const bool isAllowed =
      !game.isTutorial() ||
      (game.hasTutorialStep() && IsClearSwipe(event.Delta, kTutorialSteps.at(game.tutorialStep().Value).Direction));
  if (isAllowed) LinkedEntity().ReplaceFold(SwipeToDirection(event.Delta));
  SetAsSelectedTile();
}

void ShapeView::SetAsSelectedTile() {
  if (const GameEntity selected = _contexts.game().selectedShapeEntity()) selected.isSelectedShape(false);
  LinkedEntity().isSelectedShape(true);
}

void ShapeView::OnShape(GameEntity entity, const CellSet& tiles) {
  _foldTween.Kill(true);
  const CellSet oldCells = RemoveTilesOutside(tiles);
  const CellSet newCells = AddMissingTiles(tiles);
  UpdateColor();

  if (entity.hasFolded()) {
    const FoldedComponent& folded = entity.folded();
    FoldAnimation(newCells, {folded.MirrorAxis, folded.MirrorSign, folded.MirrorEdge});
  } else if (entity.hasUnfolded()) {
    const UnfoldedComponent& unfolded = entity.unfolded();
    UnfoldAnimation(oldCells, {unfolded.MirrorAxis, unfolded.MirrorSign, unfolded.MirrorEdge});
  }
}

void ShapeView::OnFolded(GameEntity /*entity*/, bool success, int mirrorAxis, int mirrorSign, int mirrorEdge) {
  if (!success) FoldFailAnimation({mirrorAxis, mirrorSign, mirrorEdge});
}

CellSet ShapeView::RemoveTilesOutside(const CellSet& tiles) {
  CellSet removed;
  for (const auto& [cell, tile] : _tiles) {
    if (tiles.contains(cell)) continue;
    tile->GetObject().Destroy();
    removed.insert(cell);
  }
  for (const Cell cell : removed) _tiles.erase(cell);
  return removed;
}

CellSet ShapeView::AddMissingTiles(const CellSet& tiles) {
  CellSet added;
  for (const Cell cell : tiles) {
    if (_tiles.contains(cell)) continue;
    _tiles[cell] = &ShapeTileView::Create(GetObject(), cell);
    added.insert(cell);
  }
  return added;
}

void ShapeView::UpdateColor() {
  TileThemeConfig look = ThemeService::IndexToTileThemeConfig(LinkedEntity().shapeColor().Value);
  look.Color = Lerp(look.Color, kWhite, _whiteness);
  for (const auto& [cell, tile] : _tiles) tile->SetLook(look);
  if (_flap) _flap->SetLook(look);
}

}  // namespace tessaro
