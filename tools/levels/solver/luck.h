#pragma once

#include <span>

#include "levels/solver/dice.h"
#include "levels/solver/puzzle.h"

namespace tessaro {

/// The share of games that uniformly random legal folds win, given all the solutions.
///
/// Counting won games would take millions of them for a hard level. Each game here makes only folds that keep a
/// solution open, and counts for the chance that a random player would have made such a fold every time.
double EstimateLuck(const Puzzle& puzzle, std::span<const Solution> solutions, int games, Dice& dice);

}  // namespace tessaro
