#pragma once

#include <functional>

#include "engine/core/signal.h"
#include "engine/input/handlers.h"
#include "ui/widgets/ui_widget.h"

namespace tessaro {

/// What the three kinds of button share: when they respond, what they sound like, and who hears of a click.
class UiButtonBase : public UiWidget<>, public IPointerHandler {
 public:
  bool IsInteractable = true;

  void AddClickListener(const Mortal& owner, std::function<void()> onClick) {
    _onClick.Connect(owner, std::move(onClick));
  }
  void RemoveClickListener(const Mortal& owner) { _onClick.Disconnect(owner); }
  void RemoveAllClickListeners() { _onClick.DisconnectAll(); }

  /// A button that nobody listens to does not respond at all.
  bool RespondsToInteraction() const override;

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnPointerClick(const PointerEvent& event) override;

 protected:
  enum class Look { Up, Down, Disabled };

  static Color ColorOf(Look look, const UiImageButtonStyleContent& style);

  void UpdateState() override;

  virtual void ApplyLook(Look look, const IThemeConfig& theme) = 0;
  virtual const AudioClip* Sound(const IThemeConfig& theme) const = 0;
  /// The pitch at which the sound is repeated on a click; 0 for not at all.
  virtual float Pitch(const IThemeConfig&) const { return 0; }

 private:
  void Show(Look look);
  AudioEntity PlaySound() const;

  Signal<> _onClick;
};

}  // namespace tessaro
