#pragma once

#include "ecs/systems/systems.h"

namespace tessaro {

class Contexts;

/// The systems of one topic. A feature adds them in its constructor, in the order in which they run.
class Feature : public Systems {};

}  // namespace tessaro
