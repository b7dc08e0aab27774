#pragma once

#include "engine/core/run_instance.h"
#include "entity_model/app/feedback.h"

namespace tessaro {

/// Plays feedback on the device's vibrator, if it has one.
class TapticFeedbackService : public RunInstance<TapticFeedbackService> {
 public:
  void Impact(ImpactFeedback feedback) const;
  void Notification(NotificationFeedback feedback) const;

  /// A plain vibrator has nothing faint enough for this.
  void Selection() const {}
};

}  // namespace tessaro
