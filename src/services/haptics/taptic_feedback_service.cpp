/*
 * Turns feedback into a single vibration of fixed length, so that strength is expressed by
 * duration alone. On a device without a vibrator the calls do nothing.
 */
#include "services/haptics/taptic_feedback_service.h"

#include "engine/device/device.h"

namespace tessaro {
namespace {

constexpr int kLightMilliseconds = 10;
constexpr int kMediumMilliseconds = 20;
constexpr int kHeavyMilliseconds = 50;
constexpr int kNotificationMilliseconds = 20;

void Vibrate(int milliseconds) {
  if (Device::Instance().HasVibrator()) Device::Instance().Vibrate(milliseconds);
}

}  // namespace

void TapticFeedbackService::Impact(ImpactFeedback feedback) const {
  if (feedback == ImpactFeedback::Light) Vibrate(kLightMilliseconds);
  if (feedback == ImpactFeedback::Medium) Vibrate(kMediumMilliseconds);
  if (feedback == ImpactFeedback::Heavy) Vibrate(kHeavyMilliseconds);
}

// The kinds of notification are not told apart: each lasts 20 ms, as long as a medium impact.
void TapticFeedbackService::Notification(NotificationFeedback feedback) const {
  if (feedback != NotificationFeedback::None) Vibrate(kNotificationMilliseconds);
}

}  // namespace tessaro
