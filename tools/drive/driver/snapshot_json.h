#pragma once

#include <string>

#include "driver/snapshot.h"

namespace tessaro {

/// The answer to `state`.
std::string StateAnswer(const Snapshot& state);

std::string ErrorAnswer(std::string_view message);

}  // namespace tessaro
