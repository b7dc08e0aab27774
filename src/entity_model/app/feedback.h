#pragma once

namespace tessaro {

/// The strength of a vibration that marks a touch. Of several in one frame, the largest plays.
enum class ImpactFeedback { None = 0, Light = 1, Medium = 2, Heavy = 3 };

/// The kind of a vibration that marks an outcome. Of several in one frame, the largest plays.
enum class NotificationFeedback { None = 0, Success = 1, Warning = 2, Error = 3 };

}  // namespace tessaro
