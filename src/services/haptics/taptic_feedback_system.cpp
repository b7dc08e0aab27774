/*
 * Reduces the haptic requests of one execution to at most one call to the service. The loop first
 * gathers the strongest notification, the strongest impact and whether there was a selection. Then
 * a notification wins over an impact, and an impact over a selection.
 */
#include "services/haptics/taptic_feedback_system.h"

#include <algorithm>

#include "services/haptics/taptic_feedback_service.h"

namespace tessaro {

TapticFeedbackSystem::TapticFeedbackSystem(Contexts& contexts)
    : ReactiveSystem(contexts.app(),
                     {AppMatcher::TapticSelectionFeedback().Added(), AppMatcher::TapticImpactFeedback().Added(),
                      AppMatcher::TapticNotificationFeedback().Added()}),
      _contexts(contexts) {}

void TapticFeedbackSystem::Execute(const std::vector<AppEntity>& requests) {
  auto notification = NotificationFeedback::None;
  auto impact = ImpactFeedback::None;
  bool isSelection = false;
  for (const AppEntity request : requests) {
    if (request.hasTapticNotificationFeedback()) {
      // `std::max` compares the enumerators by value, so their order in the enum is their order of
      // importance, and `None` must stay the lowest.
      notification = std::max(notification, request.tapticNotificationFeedback().Value);
    }
    if (request.hasTapticImpactFeedback()) impact = std::max(impact, request.tapticImpactFeedback().Value);
    if (request.isTapticSelectionFeedback()) isSelection = true;
  }

  const TapticFeedbackService& service = TapticFeedbackService::Instance();
  // With a notification and a heavy impact together, just the 20 ms notification is played, not
  // the 50 ms impact as well.
  if (notification != NotificationFeedback::None) {
    service.Notification(notification);
  } else if (impact != ImpactFeedback::None) {
    service.Impact(impact);
  } else if (isSelection) {
    service.Selection();
  }
}

}  // namespace tessaro
