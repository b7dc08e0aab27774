/*
 * Shows the money as a coin and a number in a pill, and animates changes. A money event either
 * sets the number at once or starts a tween from the amount on display, and both ways go through
 * Show(), which keeps the text and `_currentValue` equal. While enabled, the view also offers its
 * icon as a target for flying coins.
 */
#include "progression/money/money_view.h"

#include <cmath>

#include "app/config/theme/theme_config.h"
#include "app/config/view_config.h"
#include "engine/tween/shortcuts.h"
#include "progression/money/coin_builders.h"
#include "ui/templates/builders.h"

namespace tessaro {

namespace {

constexpr Insets kPadding{.Left = 12, .Right = 28};

constexpr float kPulseScale = 1.1F;
constexpr float kSwellSeconds = 0.2F;
constexpr float kShrinkSeconds = 0.1F;

}  // namespace

Object& MoneyView::AddTo(Object& parent, bool isOnCard) {
  const auto color = [isOnCard](const IThemeConfig& theme) {
    return isOnCard ? theme.Button.UpColor : theme.PopupColor;
  };
  Object& root = AddPill(parent, kSize, color, kPadding);
  auto& view = root.Add<MoneyView>();
  view._icon = &AddCoin(root);
  view._moneyText = &AddText(root, "", UiLabelStyle::MoneyText);
  LayoutOf(view._moneyText->GetObject()).SetFlexibility(1);
  return root;
}

Vec2 MoneyView::GetPosition() const { return _icon->Position(); }

void MoneyView::OnAnyMoney(GameEntity /*entity*/, int value) {
  // A count still under way would go on writing old amounts over the new one. The next count
  // starts from wherever this one had got to.
  _tween.Kill();
  if (IsRunning() && _currentValue) {
    CountTo(value);
  } else {
    Show(value);
  }
}

void MoneyView::OnCreate() {
  GameContext& game = Contexts::sharedInstance().game();
  _listener.Create(game).AddAnyMoneyListener(*this);
  // The listener reports later changes, so the amount already present has to be read here.
  if (game.hasMoney()) Show(game.money().Value);
}

void MoneyView::OnEnable() {
  // Coins fly to the newest target. A fresh entity makes that this display, however long ago its page was pooled.
  _target.Create(Contexts::sharedInstance().game()).AddTargetFlyingParticles([this] { return GetPosition(); });
}

void MoneyView::CountTo(int value) {
  const float seconds = Contexts::sharedInstance().config().view().FlyingMoneyDuration;
  // The start is copied into the tween, because Show() overwrites `_currentValue` at each step.
  // From 100 to 150, half the progress shows 125.
  _tween = TweenValue(*this, 0, 1, seconds, [this, from = *_currentValue, value](float progress) {
    // In doubles, because a float cannot hold every large amount.
    const auto step = static_cast<int>(std::lerp(from, value, progress));
    // Compared before Show() replaces the old number. The icon pulses only when the number rises,
    // so spending counts down without a pulse.
    if (step > *_currentValue) Pulse();
    Show(step);
  });
}

void MoneyView::Pulse() {
  _scaleSequence =
      Sequence(*this).Append(ScaleTo(*_icon, kPulseScale, kSwellSeconds)).Append(ScaleTo(*_icon, 1, kShrinkSeconds));
}

void MoneyView::Show(int value) {
  _currentValue = value;
  _moneyText->SetText(std::to_string(value));
}

}  // namespace tessaro
