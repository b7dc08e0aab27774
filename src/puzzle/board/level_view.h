#pragma once

#include <map>
#include <vector>

#include "app/views/engine_view.h"
#include "entity_events/listeners.h"
#include "puzzle/board/hint_tile_view.h"
#include "puzzle/rules/bounds.h"

namespace tessaro {

/// The picture to cover: a sheet of empty cells with covers over its holes and around it, and the hint. It frames the
/// camera too.
class LevelView : public EngineView,
                  public ILevelShapeListener,
                  public IAnyShowHintListener,
                  public IAnyThemeConfigListener {
 public:
  static void Build(Object& root) { root.Add<LevelView>(); }

  void Link(Contexts& contexts, GameEntity entity) override;

  void OnLevelShape(GameEntity entity, const CellSet& tiles) override;
  void OnAnyShowHint(GameEntity entity) override;
  void OnAnyThemeConfig(ConfigEntity /*entity*/, const IThemeConfig* /*value*/) override { ApplyTheme(); }

 protected:
  void OnUpdate() override;

 private:
  void AddBackgroundTile(Vec2 position, Vec2 offset, Vec2 scale);
  void AddTile(Vec2 position, Vec2 scale = Vec2(1));
  void CoverSurroundings();
  void CoverHoles(const CellSet& picture);
  void FitCamera();
  void ApplyTheme();

  CellBounds _bounds;
  /// The covers.
  std::vector<Quad*> _tiles;
  std::vector<Quad*> _backgroundTiles;
  /// By the colour index of the shape whose solution they show.
  std::multimap<int, HintTileView*> _hintTiles;
  Vec2Int _fittedScreenSize{0};
  ListenerEntity<ConfigEntity> _configListener;
};

}  // namespace tessaro
