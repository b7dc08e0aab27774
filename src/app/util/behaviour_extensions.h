#pragma once

namespace tessaro {

/// Enables or disables each of a sequence of pointers to behaviours. Their objects stay as they are.
void SetActive(const auto& behaviours, bool isActive) {
  for (const auto& behaviour : behaviours) behaviour->SetEnabled(isActive);
}

}  // namespace tessaro
