#pragma once

#include "services/tracking/tracking_service.h"

namespace tessaro {

class Sdks;
struct IServiceConfig;

/// The game's six trackers, in the order in which events reach them.
Trackers CreateTrackers(Sdks& sdks, const IServiceConfig& config);

}  // namespace tessaro
