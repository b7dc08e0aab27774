/*
 * Sends the light over shuffled buttons with one tween and ends on the button that came first in
 * the caller's list. `Spin` holds the canvas input off until the tween completes, then runs the
 * callback.
 */
#include "progression/themes/theme_roulette.h"

#include "app/util/array_extensions.h"
#include "app/util/list_extensions.h"
#include "engine/canvas/canvas.h"
#include "engine/scene/object.h"
#include "progression/themes/theme_button.h"

namespace tessaro {

namespace {

constexpr int kHops = 10;
/// The part of a further hop for which the light rests on the winner.
constexpr float kRest = 0.9F;
constexpr float kSpinSeconds = 3;

}  // namespace

void ThemeRoulette::Spin(std::vector<ThemeButton*> buttons, std::function<void()> onComplete) {
  auto* canvas = GetObject().GetInParents<Canvas>();
  canvas->SetTakesInput(false);

  // Taken before the shuffle, which loses the caller's order.
  ThemeButton* winner = buttons.front();
  ListExtensions::Shuffle(buttons);
  const auto hop = [this, buttons, winner](float value) {
    // The value runs from 0 to 10.9 and is cut to a whole number: 9.99 still lights hop 9, and
    // from 10 on the winner stays lit.
    const auto hops = static_cast<int>(value);
    Light(hops < kHops ? *ArrayExtensions::GetWrapped(buttons, hops) : *winner);
  };
  _spin = TweenValue(*this, 0, kHops + kRest, buttons.size() > 1 ? kSpinSeconds : 0, hop);
  _spin.OnComplete([canvas, onComplete = std::move(onComplete)] {
    canvas->SetTakesInput(true);
    onComplete();
  });
}

void ThemeRoulette::Light(ThemeButton& button) {
  if (_lit != nullptr && _lit != &button) _lit->SetUnlockBorderActive(false);
  _lit = &button;
  button.SetUnlockBorderActive(true);
}

}  // namespace tessaro
