/*
 * Draws the board from one sheet of empty cells and hides with covers whatever is not part of the
 * picture. A level shape sets the bounds, from which the sheet, the covers and the camera position
 * follow. `ApplyTheme` gives all these quads and the hint tiles their looks, so it runs after new
 * ones are made and again when the theme changes. The camera is fitted again whenever the screen
 * size changes.
 */
#include "puzzle/board/level_view.h"

#include "app/camera/main_camera_view.h"
#include "app/config/theme/theme_config.h"
#include "app/theme/theme_service.h"
#include "engine/scene/screen.h"
#include "puzzle/board/camera_fit.h"

namespace tessaro {

namespace {

constexpr float kHintAlpha = 0.3F;
constexpr float kSurroundingSize = 100;
// The surrounding covers overlap by this much, so that no seam shows between them.
constexpr Vec2 kSizeEpsilon(0.001F);

}  // namespace

void LevelView::Link(Contexts& contexts, GameEntity entity) {
  EngineView::Link(contexts, entity);
  entity.AddLevelShapeListener(*this);
  entity.AddAnyShowHintListener(*this);
  _configListener.Create(contexts.config()).AddAnyThemeConfigListener(*this);
  // The hint may have been switched on before this view began to listen.
  if (contexts.game().isShowHint()) OnAnyShowHint(entity);
}

void LevelView::OnLevelShape(GameEntity /*entity*/, const CellSet& tiles) {
  // Comes first, since the covers and the camera below work from `_bounds`.
  _bounds = GetBounds(tiles);
  // The sheet has one empty tile a cell, so any offset would cut the cells in half.
  AddBackgroundTile(_bounds.Center(), Vec2(0), _bounds.Size() + 1);
  CoverSurroundings();
  CoverHoles(tiles);
  FitCamera();
  ApplyTheme();
}

void LevelView::OnAnyShowHint(GameEntity /*entity*/) {
  // The hint tiles are made once, so a repeated event adds no second set on top.
  if (!_hintTiles.empty() || !LinkedEntity().hasHint()) return;
  for (const auto& [colorIndex, cells] : LinkedEntity().hint().Value) {
    for (const Cell cell : cells) _hintTiles.emplace(colorIndex, &HintTileView::Create(GetObject(), cell));
  }
  ApplyTheme();
}

void LevelView::OnUpdate() {
  if (_fittedScreenSize != Screen::Instance().Size()) FitCamera();
}

void LevelView::AddBackgroundTile(Vec2 position, Vec2 offset, Vec2 scale) {
  Quad& tile = AddQuad(GetObject(), "Background", OnBoard(position), BoardLayer::Background);
  tile.GetObject().SetLocalScale({scale, 1});
  // The texture is scaled by the same factor as the quad, so it repeats once a cell instead of
  // stretching over the board.
  tile.SetTextureTransform(scale, offset);
  _backgroundTiles.push_back(&tile);
}

// A cover lies in the plane of the board, where no perspective can shift it off its cells.
void LevelView::AddTile(Vec2 position, Vec2 scale) {
  Quad& tile = AddQuad(GetObject(), "Cover", OnBoard(position), BoardLayer::Covers);
  tile.GetObject().SetLocalScale({scale, 1});
  _tiles.push_back(&tile);
}

void LevelView::CoverSurroundings() {
  const Vec2 center = _bounds.Center();
  const Vec2 cellCount = _bounds.Size() + 1;
  // From the centre of the board to that of a cover. For a board 5 cells wide it is 52.5, and a
  // cover reaching 50 from its own centre ends at 2.5, the edge of the board.
  const Vec2 distance = (cellCount + kSurroundingSize) / 2.0F;
  for (const float side : {-1.0F, 1.0F}) {
    AddTile(center + Vec2(0, side * distance.y), Vec2(kSurroundingSize) + kSizeEpsilon);
    // The covers above and below are 100 wide and take in the corners, so those at the sides need
    // only the height of the board.
    AddTile(center + Vec2(side * distance.x, 0), Vec2(kSurroundingSize, cellCount.y) + kSizeEpsilon);
  }
}

void LevelView::CoverHoles(const CellSet& picture) {
  // Both bounds are inclusive, so the last row and column are searched for holes too.
  for (int y = _bounds.Min.y; y <= _bounds.Max.y; ++y) {
    for (int x = _bounds.Min.x; x <= _bounds.Max.x; ++x) {
      if (!picture.contains({x, y})) AddTile({x, y});
    }
  }
}

void LevelView::FitCamera() {
  const SafeAreaComponent& safeArea = _contexts.app().safeArea();
  MainCameraView& view = *_contexts.app().mainCamera().Value;
  view.MoveTo(FitCameraToBoard(view.GetCamera(), _bounds, safeArea.Top + safeArea.Bottom));
  // Remembered so that `OnUpdate` leaves the camera alone until the size differs.
  _fittedScreenSize = Screen::Instance().Size();
}

void LevelView::ApplyTheme() {
  const IThemeConfig& theme = _contexts.config().theme();
  for (Quad* background : _backgroundTiles) {
    background->SetSprite(theme.EmptyTile);
    background->SetColor(theme.EmptyTileColor);
  }
  // In the camera's background colour the covers cannot be told from the empty space around the
  // board.
  for (Quad* cover : _tiles) cover->SetColor(theme.CameraBackgroundColor);
  for (const auto& [colorIndex, tile] : _hintTiles) {
    const TileThemeConfig look = ThemeService::IndexToTileThemeConfig(colorIndex);
    tile->SetTexture(look.Tile);
    tile->SetColor(look.Color.WithA(kHintAlpha));
  }
}

}  // namespace tessaro
