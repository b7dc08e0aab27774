#pragma once

#include "puzzle/flow/abstract_level_complete_system.h"

namespace tessaro {

/// Reports a completed regular level, and celebrates it with chimes and a popup.
class LevelCompleteSystem : public AbstractLevelCompleteSystem {
 public:
  explicit LevelCompleteSystem(Contexts& contexts) : AbstractLevelCompleteSystem(contexts, false) {}

 private:
  void OnLevelCompleted(int level) override;
};

}  // namespace tessaro
