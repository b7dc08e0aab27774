#pragma once

#include <string>

#include "engine/tween/tween.h"
#include "entity_events/listeners.h"
#include "ui/templates/control_builders.h"

namespace tessaro {

/// Makes a button run an advertisement first, and raises its own click when the player has earned it.
class AdButton : public Behaviour,
                 public IAnyRewardedVideoAvailableListener,
                 public IAnyRewardedVideoAvailableRemovedListener {
 public:
  enum class AdType { Rewarded, Interstitial };

  AdButton(UiButton& button, AdType adType, std::string adTrigger)
      : _adType(adType), _adTrigger(std::move(adTrigger)), _button(button) {}

  UiButton& Button() const { return _button; }

  /// These two stand for the button's widget flag, and hide those of `Behaviour`.
  bool IsEnabled() const { return _isWidgetEnabled; }
  void SetEnabled(bool isEnabled);

  bool IsInteractable() const { return _button.IsInteractable; }
  void SetInteractable(bool isInteractable);

  /// The button responds only while it has listeners, so that no video is watched for nothing.
  void AddClickListener(const Mortal& owner, std::function<void()> onClick);
  void RemoveClickListener(const Mortal& owner);
  void RemoveAllClickListeners();
  void InvokeClicked() const { _onClick.Emit(); }

  void OnAnyRewardedVideoAvailable(AppEntity) override { SetInteractable(true); }
  void OnAnyRewardedVideoAvailableRemoved(AppEntity) override { SetInteractable(_adType == AdType::Interstitial); }

 protected:
  void OnCreate() override;
  void OnDestroy() override { _appListener.Reset(); }

 private:
  void OnClick();
  void UpdateWiring();
  void UpdateLook();

  AdType _adType;
  std::string _adTrigger;
  UiButton& _button;
  ListenerEntity<AppEntity> _appListener;
  Signal<> _onClick;
  bool _isWidgetEnabled = true;
  Tween _lookChange;
};

/// A button that plays a rewarded video, with the sign for that before its caption. Without `key` the caption is for
/// code to set.
AdButton& AddAdButton(Object& parent, std::string name, std::string trigger, std::string_view key = {},
                      Vec2 size = ButtonOptions().Size);

}  // namespace tessaro
