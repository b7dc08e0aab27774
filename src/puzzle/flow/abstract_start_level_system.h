#pragma once

#include "ecs/systems/reactive_system.h"
#include "entity_model/contexts.h"
#include "puzzle/moves/live_shapes.h"

namespace tessaro {

struct LevelData;

/// What starting a regular and a daily level have in common: the first `StartLevel` request of its kind in a pass
/// replaces the board and its shapes.
class AbstractStartLevelSystem : public ReactiveSystem<InputEntity> {
 public:
  void Cleanup() override;

 protected:
  AbstractStartLevelSystem(Contexts& contexts, bool isDaily);

  /// `isRetry` says that the level before had the same number.
  virtual void OnLevelStarted(int level, bool isRetry) = 0;

  Contexts& _contexts;

 private:
  bool Filter(InputEntity entity) const override;
  void Execute(const std::vector<InputEntity>& requests) override;
  void CleanUpPreviousLevel();
  void LoadLevel(int level, const LevelData& data);
  void CreateLevel(const CellSet& positions, const std::map<int, CellSet>& solvedShapes);
  void CreateShape(int colorIndex, const CellSet& positions);

  bool _isDaily;
  LiveShapes _shapes;
  std::vector<InputEntity> _servedRequests;
};

}  // namespace tessaro
