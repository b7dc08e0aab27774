/*
 * Serves requests to start a level by replacing the board. Execute reads the level data, updates
 * the current level and its flags, marks the old entities as destroyed and creates the new ones,
 * then hands over to OnLevelStarted. The requests stay alive until Cleanup.
 */
#include "puzzle/flow/abstract_start_level_system.h"

#include "app/save/savegame_service.h"
#include "engine/device/device.h"
#include "puzzle/levels/level_service.h"
#include "puzzle/rules/bounds.h"

namespace tessaro {

AbstractStartLevelSystem::AbstractStartLevelSystem(Contexts& contexts, bool isDaily)
    : ReactiveSystem(contexts.input(), {InputMatcher::StartLevel().Added()}),
      _contexts(contexts),
      _isDaily(isDaily),
      _shapes(contexts.game()) {}

bool AbstractStartLevelSystem::Filter(InputEntity entity) const {
  return entity.hasStartLevel() && entity.isDailyLevel() == _isDaily;
}

void AbstractStartLevelSystem::Execute(const std::vector<InputEntity>& requests) {
  GameContext& game = _contexts.game();
  // Only the first request counts. Any others of the same pass are kept with it in _servedRequests
  // and destroyed unserved.
  const int level = requests.front().startLevel().Value;
  _servedRequests = requests;

  // In this order, a level that cannot be read leaves the one before in place and in view.
  game.isLevelTransition(false);
  const LevelData data = LevelService::GetLevelDataForLevel(level, _isDaily);

  // Has to be worked out before ReplaceCurrentLevel, after which the numbers would always be
  // equal.
  const bool isRetry = game.hasCurrentLevel() && game.currentLevel().Value == level;
  // Outside development builds, moving to a level with another number switches its hint off, while
  // a retry keeps it.
  if (!isRetry && !Device::Instance().IsDevelopmentBuild()) SavegameService::Instance().SetHintEnable(level, false);

  game.ReplaceCurrentLevel(level);
  game.currentLevelEntity().isDailyLevel(_isDaily);
  game.isLevelComplete(false);
  game.isLevelFailed(false);
  // Must run before LoadLevel, because it marks every shape it finds in _shapes and would take the
  // new ones too.
  CleanUpPreviousLevel();
  LoadLevel(level, data);
  OnLevelStarted(level, isRetry);
}

// Not before now, since later systems and listeners of the pass read the requests too.
void AbstractStartLevelSystem::Cleanup() {
  for (const InputEntity request : _servedRequests) request.Destroy();
  // Keeps the next Cleanup from destroying the same requests again.
  _servedRequests.clear();
}

void AbstractStartLevelSystem::CleanUpPreviousLevel() {
  if (const GameEntity level = _contexts.game().levelShapeEntity()) {
    level.isDestroyed(true);
    // isDestroyed only marks the entity, so the component is taken off at once. That leaves the
    // new level as the one entity with a LevelShape.
    level.RemoveLevelShape();
  }
  for (const GameEntity shape : _shapes.GetEntities()) shape.isDestroyed(true);
}

// For level 7, colour index 2 and four colours, this gives (7 + 2) % 4 = 1, and 2 in the next
// level. MaxColors must not be 0.
void AbstractStartLevelSystem::LoadLevel(int level, const LevelData& data) {
  // The colours move on by one with every level, so that the theme shows all of its tiles.
  const auto colorOf = [&](const LevelShapeCells& shape) { return (level + shape.ColorIndex) % data.MaxColors; };

  std::map<int, CellSet> solvedShapes;
  // The solved shapes are keyed by the same shifted colour that the playable ones get below, so
  // the hint matches what is on the board. If two came out with the same colour, the later would
  // replace the earlier.
  for (const LevelShapeCells& shape : data.SolvedShapes) solvedShapes[colorOf(shape)] = shape.Tiles;

  _contexts.game().ReplaceGridSize(GetBounds(data.LevelTiles).Size());
  CreateLevel(data.LevelTiles, solvedShapes);
  for (const LevelShapeCells& shape : data.Shapes) CreateShape(colorOf(shape), shape.Tiles);
}

void AbstractStartLevelSystem::CreateLevel(const CellSet& positions, const std::map<int, CellSet>& solvedShapes) {
  const GameEntity level = _contexts.game().CreateEntity();
  level.AddLevelShape(positions);
  level.AddAsset("LevelView");
  level.AddHint(solvedShapes);
}

void AbstractStartLevelSystem::CreateShape(int colorIndex, const CellSet& positions) {
  const GameEntity shape = _contexts.game().CreateEntity();
  shape.AddShape(positions);
  shape.AddShapeColor(colorIndex);
  shape.AddAsset("ShapeView");
}

}  // namespace tessaro
