#pragma once

#include "clips/film_encoder.h"

namespace tessaro {

/// A comet swings from planet to planet, up through the night.
Film CometHopFilm();

/// Pebbles drop onto one another by a lake at sunrise.
Film CairnKeeperFilm();

}  // namespace tessaro
