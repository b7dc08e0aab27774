#include "puzzle/board/level_view.h"

#include "app/camera/main_camera_view.h"
#include "app/config/theme/theme_config.h"
#include "app/theme/theme_service.h"
#include "engine/scene/screen.h"
#include "puzzle/board/camera_fit.h"

namespace tessaro {

namespace {

constexpr float kHintAlpha = 0.3F;

}  // namespace

void LevelView::Link(Contexts& contexts, GameEntity entity) {
  EngineView::Link(contexts, entity);
  entity.AddLevelShapeListener(*this);
  entity.AddAnyShowHintListener(*this);
  _configListener.Create(contexts.config()).AddAnyThemeConfigListener(*this);
  if (contexts.game().isShowHint()) OnAnyShowHint(entity);
}

void LevelView::OnLevelShape(GameEntity /*entity*/, const CellSet& tiles) {
  _bounds = GetBounds(tiles);
  AddBackgroundTile();
  AddCovers(tiles);
  FitCamera();
  ApplyTheme();
}

void LevelView::OnAnyShowHint(GameEntity /*entity*/) {
  if (!_hintTiles.empty() || !LinkedEntity().hasHint()) return;
  for (const auto& [colorIndex, cells] : LinkedEntity().hint().Value) {
    for (const Cell cell : cells)
      _hintTiles.emplace(colorIndex, &AddQuad(GetObject(), "Hint", OnBoard(cell), BoardLayer::Hints));
  }
  ApplyTheme();
}

void LevelView::OnUpdate() {
  if (_fittedScreenSize != Screen::Instance().Size()) FitCamera();
}

void LevelView::AddBackgroundTile() {
  const Vec2 cellCount = _bounds.Size() + 1;
  _background = &AddQuad(GetObject(), "Background", OnBoard(_bounds.Center()), BoardLayer::Background);
  _background->GetObject().SetLocalScale({cellCount, 1});
  _background->SetTextureTransform(cellCount, Vec2(0));
}

// They lie in the plane of the board, where no perspective can shift them off their cells.
void LevelView::AddCovers(const CellSet& picture) {
  for (int y = _bounds.Min.y; y <= _bounds.Max.y; ++y) {
    for (int x = _bounds.Min.x; x <= _bounds.Max.x; ++x) {
      if (!picture.contains({x, y}))
        _covers.push_back(&AddQuad(GetObject(), "Cover", OnBoard({x, y}), BoardLayer::Covers));
    }
  }
}

void LevelView::FitCamera() {
  const SafeAreaComponent& safeArea = _contexts.app().safeArea();
  MainCameraView& view = *_contexts.app().mainCamera().Value;
  view.MoveTo(FitCameraToBoard(view.GetCamera(), _bounds, safeArea.Top + safeArea.Bottom));
  _fittedScreenSize = Screen::Instance().Size();
}

void LevelView::ApplyTheme() {
  const IThemeConfig& theme = _contexts.config().theme();
  if (_background != nullptr) {
    _background->SetSprite(theme.EmptyTile);
    _background->SetColor(theme.EmptyTileColor);
  }
  for (Quad* cover : _covers) cover->SetColor(theme.CameraBackgroundColor);
  for (const auto& [colorIndex, tile] : _hintTiles) {
    const TileThemeConfig look = ThemeService::IndexToTileThemeConfig(colorIndex);
    tile->SetSprite(look.Tile);
    tile->SetColor(look.Color.WithA(kHintAlpha));
  }
}

}  // namespace tessaro
