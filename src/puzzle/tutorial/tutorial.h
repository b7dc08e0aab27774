#pragma once

#include <array>

#include "engine/core/math.h"
#include "entity_model/game/fold_direction.h"

namespace tessaro {

/// One fold that the tutorial teaches, and the way of the hand that shows it.
struct TutorialFold {
  int Level;
  FoldDirection Direction;
  Vec2 HandFrom;
  Vec2 HandTo;
};

/// By the value of `TutorialStep`. The hand's ways fit the images of the first two levels.
inline constexpr std::array<TutorialFold, 4> kTutorialSteps = {{
    {0, FoldDirection::Right, {0, 1}, {1, 1}},
    {0, FoldDirection::Down, {0.5F, 1}, {0.5F, 0}},
    {1, FoldDirection::Right, {0.5F, 1}, {2.5F, 1}},
    {1, FoldDirection::Down, {1.5F, 1}, {1.5F, 0}},
}};

/// The hand and the ghost keep time with each other.
inline constexpr float kTutorialLoopSeconds = 1;

/// Saves and tracks that the tutorial has been finished, the first time only.
void RecordTutorialComplete(int level);

}  // namespace tessaro
