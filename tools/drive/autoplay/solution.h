#pragma once

#include "driver/snapshot.h"
#include "levels/solver/solver.h"

namespace tessaro {

using Solution = std::vector<SolverMove>;

/// The folds that win the board from where it stands; nothing when it is lost.
std::optional<Solution> SolveCurrentBoard(const Snapshot& state);

}  // namespace tessaro
