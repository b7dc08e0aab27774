#pragma once

#include <vector>

#include "engine/core/signal.h"
#include "engine/scene/behaviour.h"
#include "entity_events/listeners.h"

namespace tessaro {

class UiAnimation;
class UiButton;
class UiImage;
class UiLabel;

/// A card in the colours of one theme, with a row of its tiles. Once the theme is unlocked, a tap applies it.
class ThemeButton : public Behaviour, public IAnyCompletedLevelsListener {
 public:
  /// A layout decides a side that is given as 0.
  static ThemeButton& AddTo(Object& parent, Vec2 size);

  Signal<ThemeButton&> OnSelected;

  void SetTheme(const IThemeConfig& theme);
  /// Shows whether the theme is locked, new or applied.
  void SetState();
  /// Selects the button, applies its theme and marks that as seen.
  void ApplyTheme();
  void Deselect();
  /// The light of the roulette.
  void SetUnlockBorderActive(bool isActive);

  void OnAnyCompletedLevels(GameEntity entity, int value) override;

 protected:
  void OnCreate() override;
  void OnEnable() override;

 private:
  void Select();
  void Paint();
  AppEntity ThemeEntity() const;

  UiButton* _button = nullptr;
  UiImage* _edge = nullptr;
  UiImage* _outline = nullptr;
  std::vector<UiImage*> _preview;
  Object* _lock = nullptr;
  UiImage* _lockIcon = nullptr;
  UiLabel* _levelText = nullptr;
  Object* _selected = nullptr;
  Object* _unlockBorder = nullptr;
  std::vector<UiAnimation*> _animations;

  Contexts& _contexts = Contexts::sharedInstance();
  const IThemeConfig* _theme = nullptr;
  ListenerEntity<GameEntity> _listener;
};

}  // namespace tessaro
