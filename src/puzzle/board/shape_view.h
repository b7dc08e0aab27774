#pragma once

#include <map>

#include "app/views/engine_view.h"
#include "engine/input/handlers.h"
#include "entity_events/listeners.h"
#include "puzzle/board/flap_view.h"
#include "puzzle/board/shape_tile_view.h"
#include "puzzle/tutorial/tutorial_ghost.h"

namespace tessaro {

/// One coloured shape on the board. It turns swipes into `Fold` requests, and shows what the rules made of them.
class ShapeView : public EngineView,
                  public IPointerHandler,
                  public IDragHandler,
                  public IShapeListener,
                  public IShapeColorListener,
                  public ISelectedShapeListener,
                  public ISelectedShapeRemovedListener,
                  public IFoldedListener,
                  public IShapeCompleteListener,
                  public IAnyTutorialStepListener,
                  public IAnyTutorialRemovedListener,
                  public IAnyLevelCompleteListener,
                  public IAnyThemeConfigListener {
 public:
  using TileMap = std::map<Cell, ShapeTileView*, CellOrder>;

  static void Build(Object& root) { root.Add<ShapeView>(); }

  void Link(Contexts& contexts, GameEntity entity) override;

  const TileMap& Tiles() const { return _tiles; }

  void OnPointerClick(const PointerEvent& event) override;
  /// A shape is no button: a tap on it changes nothing that can be seen.
  bool RespondsToInteraction() const override { return false; }
  void OnBeginDrag(const PointerEvent& event) override;

  void OnShape(GameEntity entity, const CellSet& tiles) override;
  void OnShapeColor(GameEntity /*entity*/, int /*value*/) override { UpdateColor(); }
  void OnSelectedShape(GameEntity /*entity*/) override { UpdateColor(); }
  void OnSelectedShapeRemoved(GameEntity /*entity*/) override { UpdateColor(); }
  void OnFolded(GameEntity entity, bool success, int mirrorAxis, int mirrorSign, int mirrorEdge) override;
  void OnShapeComplete(GameEntity entity) override;
  void OnAnyTutorialStep(GameEntity /*entity*/, int /*value*/) override { _ghost->Restart(); }
  void OnAnyTutorialRemoved(GameEntity /*entity*/) override { _ghost->Restart(); }
  void OnAnyLevelComplete(GameEntity /*entity*/) override { _ghost->Restart(); }
  void OnAnyThemeConfig(ConfigEntity /*entity*/, const IThemeConfig* /*value*/) override { UpdateColor(); }

 private:
  void NormalDrag(const PointerEvent& event);
  void TutorialDrag(const PointerEvent& event);
  void SetAsSelectedTile();
  void UpdateColor();
  CellSet RemoveTilesOutside(const CellSet& tiles);
  CellSet AddMissingTiles(const CellSet& tiles);
  void PlaceTiles();

  void FoldAnimation(const CellSet& newCells, Hinge hinge);
  void UnfoldAnimation(const CellSet& oldCells, Hinge hinge);
  void FoldFailAnimation(Hinge hinge);
  FlapView& RaiseFlap(const CellSet& cells, Hinge hinge);
  void PlayLanding();

  TileMap _tiles;
  TutorialGhost* _ghost = nullptr;
  Ref<FlapView> _flap;
  /// The fold, undo or swing that moves `_flap`. The next move finishes it at once.
  Tween _foldTween;
  float _whiteness = 0;
  ListenerEntity<ConfigEntity> _configEntity;
};

}  // namespace tessaro
