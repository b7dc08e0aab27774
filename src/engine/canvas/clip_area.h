#pragma once

#include "engine/scene/behaviour.h"

namespace tessaro {

/// Cuts an object and all below it off at its rectangle, for drawing and for touches. The cut is always upright.
class ClipArea : public Behaviour {};

}  // namespace tessaro
