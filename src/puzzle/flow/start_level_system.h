#pragma once

#include "puzzle/flow/abstract_start_level_system.h"

namespace tessaro {

/// Starts regular levels.
class StartLevelSystem : public AbstractStartLevelSystem {
 public:
  explicit StartLevelSystem(Contexts& contexts) : AbstractStartLevelSystem(contexts, false) {}

  /// Marks the levels complete that a saved game of the older format has passed.
  void Initialize() override;

 private:
  void OnLevelStarted(int level, bool isRetry) override;
};

}  // namespace tessaro
