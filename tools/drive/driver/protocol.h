#pragma once

#include <string>

#include "driver/driver.h"

namespace tessaro {

/// Carries out one line of the driver's protocol, which docs/driver.md describes, and returns one line of JSON.
std::string Answer(Driver& driver, const std::string& line);

}  // namespace tessaro
