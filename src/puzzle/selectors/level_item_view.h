#pragma once

#include "engine/input/handlers.h"
#include "engine/tween/tween.h"
#include "puzzle/selectors/badge_view.h"
#include "ui/widgets/ui_label.h"

namespace tessaro {

/// The button of one level in a `LevelGrid`. A tap leaves the menus and starts the level.
class LevelItemView : public Behaviour, public IPointerHandler {
 public:
  /// Builds the button around an item that has just been added to its object.
  void Build();

  void Setup(int level);
  /// An inactive item is dimmed, shows a lock and takes no taps.
  void SetActive(bool isActive);
  void SetStar(bool isOn) { _badge->GetObject().SetActive(isOn); }
  /// Marks the level to play next.
  void SetBlink(bool isOn);

  bool RespondsToInteraction() const override;
  void OnPointerClick(const PointerEvent& event) override;

 protected:
  virtual bool IsDaily() const { return false; }

 private:
  UiLabel* _levelText = nullptr;
  UiImage* _backgroundImage = nullptr;
  BadgeView* _badge = nullptr;
  Object* _lockIcon = nullptr;
  Object* _playIcon = nullptr;

  int _level = 0;
  bool _isActive = false;
  Color _backgroundColor;
  Tween _blinkAnimation;
};

}  // namespace tessaro
