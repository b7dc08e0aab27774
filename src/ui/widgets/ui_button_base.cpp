/*
 * Handles a press for the button kinds: down shows the pressed look and plays the sound, up
 * restores the look, and a click tells the listeners. The subclass supplies look, sound and pitch.
 */
#include "ui/widgets/ui_button_base.h"

#include "app/audio/audio_context_extensions.h"

namespace tessaro {

bool UiButtonBase::RespondsToInteraction() const {
  return IsInteractable && _onClick.IsConnected() && Element().IsEnabledInHierarchy();
}

void UiButtonBase::OnPointerDown(const PointerEvent&) {
  if (!RespondsToInteraction()) return;
  Show(Look::Down);
  PlaySound();
}

void UiButtonBase::OnPointerUp(const PointerEvent&) {
  // Also when it has lost its listeners during the press, or it would stay down.
  if (Element().IsEnabledInHierarchy()) Show(Look::Up);
}

void UiButtonBase::OnPointerClick(const PointerEvent&) {
  if (!RespondsToInteraction()) return;
  // A click repeats the sound only with a pitch other than 0, after the one from the press.
  if (const float pitch = Pitch(Element().Theme()); pitch != 0) PlaySound().AddPitch(pitch);
  _onClick.Emit();
}

Color UiButtonBase::ColorOf(Look look, const UiImageButtonStyleContent& style) {
  if (look == Look::Up) return style.UpColor;
  return look == Look::Down ? style.DownColor : style.DisabledColor;
}

// An update during a press also drops the pressed look.
void UiButtonBase::UpdateState() { Show(Element().IsEnabledInHierarchy() ? Look::Up : Look::Disabled); }

void UiButtonBase::Show(Look look) {
  if (Element().IsThemeable) ApplyLook(look, Element().Theme());
}

AudioEntity UiButtonBase::PlaySound() const {
  return AppAudioContextExtenstion::CreateAppAudio(Contexts::sharedInstance().audio(), Sound(Element().Theme()));
}

}  // namespace tessaro
