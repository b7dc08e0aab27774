#pragma once

#include <functional>
#include <vector>

#include "engine/scene/behaviour.h"
#include "engine/tween/tween.h"

namespace tessaro {

class ThemeButton;

/// Lets a light hop over theme buttons, slow down and come to rest on one. Its canvas takes no touches meanwhile.
class ThemeRoulette : public Behaviour {
 public:
  /// The light ends on the first of `buttons`, which must not be empty.
  void Spin(std::vector<ThemeButton*> buttons, std::function<void()> onComplete);
  /// Jumps to the end of the spin, if one is running.
  void Finish() { _spin.Kill(true); }

 private:
  void Light(ThemeButton& button);

  ThemeButton* _lit = nullptr;
  Tween _spin;
};

}  // namespace tessaro
