#pragma once

#include <optional>

#include "engine/tween/tween.h"
#include "ui/widgets/ui_background.h"

namespace tessaro {

/// The objects of the open popups that are siblings of `object`, oldest first.
std::vector<const Object*> OpenPopupsBeside(const Object& object);

/// Dims a canvas, and takes its touches, beneath the popups that are open on it. It is their sibling.
class UiPopupBackground : public UiWidget<>, public IAnyModalStackListener {
 public:
  /// Must not be themeable itself, since its colour fades.
  UiBackground* Background = nullptr;

  void OnAnyModalStack(AppEntity entity, ModalCategory category, const std::vector<GameEntity>& value) override;
  void OnThemeChanged(const IThemeConfig& theme) override;

 protected:
  void OnCreate() override;
  void OnDestroy() override { _listener.Reset(); }
  void UpdateState() override { Background->SetSprite(Element().Theme().PopupBackground.Sprite); }

 private:
  void MoveBeneath(const Object& popup);
  void Show(float dimming);
  void Hide();

  ListenerEntity<AppEntity> _listener;
  /// What the top popup wants; nothing while none is open.
  std::optional<float> _dimming;
  Tween _tween;
};

}  // namespace tessaro
