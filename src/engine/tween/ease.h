#pragma once

#include <optional>
#include <string_view>

namespace tessaro {

/// How a tween's progress follows its time.
enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InExpo,
  OutExpo,
  InOutExpo,
  InBack,
  OutBack,
  InOutBack,
  InBounce,
  OutBounce,
  InOutBounce,
};

/// The ease spelled as its enumerator, such as "OutBack".
std::optional<Ease> EaseFromName(std::string_view name);

/// The progress at `time`, which runs from 0 to 1. It is exactly 0 and 1 at the ends, and may overshoot between.
float Evaluate(Ease ease, float time);

}  // namespace tessaro
