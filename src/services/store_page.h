#pragma once

#include <string>

#include "engine/device/device.h"

namespace tessaro {

/// Opens the page of an application in the platform's store.
inline void OpenStorePage(const std::string& applicationIdentifier) {
  Device::Instance().OpenUrl("market://details?id=" + applicationIdentifier);
}

}  // namespace tessaro
