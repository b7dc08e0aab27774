#pragma once

#include <map>
#include <vector>

#include "app/views/engine_view.h"
#include "entity_events/listeners.h"
#include "puzzle/board/board_space.h"
#include "puzzle/rules/bounds.h"

namespace tessaro {

/// The picture to cover: a sheet of empty cells with covers over its holes, and the hint. It frames the camera too.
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
  void AddBackgroundTile();
  void AddCovers(const CellSet& picture);
  void FitCamera();
  void ApplyTheme();

  CellBounds _bounds;
  Quad* _background = nullptr;
  std::vector<Quad*> _covers;
  /// By the colour index of the shape whose solution they show.
  std::multimap<int, Quad*> _hintTiles;
  Vec2Int _fittedScreenSize{0};
  ListenerEntity<ConfigEntity> _configListener;
};

}  // namespace tessaro
