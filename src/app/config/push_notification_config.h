#pragma once

#include <vector>

namespace tessaro {

/// The days on which to remind an absent player. The game schedules no reminders, so no file fills this in.
struct IPushNotificationConfig {
  std::vector<int> PushNotificationDays;
};

}  // namespace tessaro
