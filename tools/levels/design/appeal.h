#pragma once

#include "levels/design/draft.h"
#include "levels/solver/dice.h"

namespace tessaro {

/// The designer's taste: how good a draft is as a level of the wanted luck. Only differences matter.
double JudgeAppeal(const Draft& draft, double wantedLuck, Dice& dice);

}  // namespace tessaro
