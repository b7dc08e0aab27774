/*
 * Runs a switch from touch to picture: a tap or a slide off it flips the value through
 * SetIsToggled, which moves the knob, recolours the parts and then tells the listeners. The
 * _isAnimated flag lasts for one UpdateState and decides whether knob and inner colour glide or
 * jump.
 */
#include "ui/widgets/ui_switch.h"

#include "app/audio/audio_context_extensions.h"
#include "engine/tween/shortcuts.h"

namespace tessaro {

void UiSwitch::SetIsToggled(bool isToggled, bool animated) {
  _isAnimated = animated;
  _isToggled = isToggled;
  UpdateState();
  if (animated) {
    Contexts& contexts = Contexts::sharedInstance();
    AppAudioContextExtenstion::CreateAppAudio(contexts.audio(), Element().Theme().Button.Sound);
    contexts.app().CreateEntity().isTapticSelectionFeedback(true);
  }
  // Comes last, so a listener already reads the new value.
  _onToggle.Emit(*this);
}

void UiSwitch::OnPointerDown(const PointerEvent&) {
  if (RespondsToInteraction()) _isPointerDown = true;
}

void UiSwitch::OnPointerClick(const PointerEvent&) {
  if (!RespondsToInteraction()) return;
  // Cleared before toggling, so a pointer that leaves after the tap does not flip the switch back.
  _isPointerDown = false;
  SetIsToggled(!_isToggled, true);
}

void UiSwitch::OnPointerLeave(const PointerEvent& event) {
  if (_isPointerDown) OnPointerClick(event);
}

void UiSwitch::OnThemeChanged(const IThemeConfig&) {
  // The switch that shows the theme may have been set going by this very change.
  _isAnimated = _tween.IsActive();
  // UpdateState kills the tween, so the line above has to ask first whether it is running.
  UpdateState();
}

void UiSwitch::UpdateState() {
  _tween.Kill();
  const Vec2 target = _isToggled ? ToggleOnPosition : ToggleOffPosition;
  if (_isAnimated) {
    _tween = AnchoredPositionTo(Knob->GetObject(), target, ToggleDuration);
  } else {
    Knob->GetObject().Rect().SetAnchoredPosition(target);
  }
  UiWidget::UpdateState();
  // Cleared only after the base update, because UpdateInnerColor reads it while the theme is
  // applied.
  _isAnimated = false;
}

void UiSwitch::ApplyTheme(const IThemeConfig& theme) {
  Outer->SetSprite(theme.SwitchOuterSprite);
  Inner->SetSprite(theme.SwitchInnerSprite);
  Knob->SetSprite(theme.SwitchKnobSprite);
  if (Element().IsEnabledInHierarchy()) {
    Outer->SetColor(theme.SwitchOuterColor);
    UpdateInnerColor(_isToggled ? theme.SwitchInnerOnColor : theme.SwitchInnerOffColor);
    Knob->SetColor(theme.SwitchKnobColor);
  } else {
    Outer->SetColor(theme.SwitchOuterDisabledColor);
    UpdateInnerColor(_isToggled ? theme.SwitchInnerDisabledOnColor : theme.SwitchInnerDisabledOffColor);
    Knob->SetColor(theme.SwitchKnobDisabledColor);
  }
}

void UiSwitch::UpdateInnerColor(Color color) {
  _innerTween.Kill();
  if (_isAnimated) {
    _innerTween = ColorTo(*Inner, color, ToggleDuration);
  } else {
    Inner->SetColor(color);
  }
}

}  // namespace tessaro
