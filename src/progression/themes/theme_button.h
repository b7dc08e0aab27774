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

  Object* Lock = nullptr;
  Object* Selected = nullptr;
  UiImage* Outline = nullptr;
  std::vector<UiImage*> Preview;
  Object* UnlockBorder = nullptr;
  std::vector<UiAnimation*> Animations;
  UiLabel* LevelText = nullptr;
  Signal<ThemeButton&> OnSelected;

  UiButton& Button() const { return *_uiButton; }

  void SetTheme(const IThemeConfig& theme);
  /// Shows whether the theme is locked, new or applied.
  void SetState();
  /// Selects the button, applies its theme and marks that as seen.
  void ApplyTheme();
  void Select();
  void Deselect();
  /// Makes it an empty cell, which keeps its room in the grid.
  void Deactivate();
  /// The light of the roulette.
  void SetUnlockBorderActive(bool isActive);

  void OnAnyCompletedLevels(GameEntity entity, int value) override;

 protected:
  void OnCreate() override;
  void OnEnable() override;

 private:
  void Paint();
  AppEntity ThemeEntity() const;

  UiButton* _uiButton = nullptr;
  UiImage* _edge = nullptr;
  UiImage* _lockIcon = nullptr;

  Contexts& _contexts = Contexts::sharedInstance();
  const IThemeConfig* _theme = nullptr;
  ListenerEntity<GameEntity> _gameListener;
};

}  // namespace tessaro
