#pragma once

#include <functional>

#include "engine/core/signal.h"
#include "engine/input/handlers.h"
#include "engine/tween/tween.h"
#include "ui/widgets/ui_image.h"

namespace tessaro {

/// An on/off switch, toggled by a tap or by a press that slides off it.
class UiSwitch : public UiWidget<>, public IPointerHandler {
 public:
  UiImage* Outer = nullptr;
  UiImage* Inner = nullptr;
  UiImage* Knob = nullptr;
  float ToggleDuration = 0;
  Vec2 ToggleOnPosition{0};
  Vec2 ToggleOffPosition{0};

  bool IsToggled() const { return _isToggled; }
  /// An animated change is also heard and felt. The listeners run even when the value stays the same.
  void SetIsToggled(bool isToggled, bool animated);

  void AddToggleListener(const Mortal& owner, std::function<void(UiSwitch&)> onToggle) {
    _onToggle.Connect(owner, std::move(onToggle));
  }
  void RemoveToggleListener(const Mortal& owner) { _onToggle.Disconnect(owner); }
  void RemoveAllToggleListeners() { _onToggle.DisconnectAll(); }

  bool RespondsToInteraction() const override { return Element().IsEnabledInHierarchy(); }
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerClick(const PointerEvent& event) override;
  void OnPointerLeave(const PointerEvent& event) override;

  void OnThemeChanged(const IThemeConfig& theme) override;

 protected:
  void UpdateState() override;
  void ApplyTheme(const IThemeConfig& theme) override;

 private:
  void UpdateInnerColor(Color color);

  bool _isToggled = true;
  bool _isPointerDown = false;
  bool _isAnimated = false;
  Signal<UiSwitch&> _onToggle;
  Tween _tween;
  Tween _innerTween;
};

}  // namespace tessaro
