#pragma once

#include <span>

#include "sdk/ads/local/ad_canvas.h"

namespace tessaro {

/// Something that is so, or not, about the mediation client.
struct MediationFact {
  std::string_view Statement;
  bool IsTrue = false;
};

/// Builds a screen that lists facts for developers.
void BuildMediationDebugger(Object& root, AdCanvas& canvas, std::span<const MediationFact> facts);

}  // namespace tessaro
