#pragma once

#include <vector>

#include "ui/highlights/ui_animation.h"
#include "ui/widgets/ui_image_button.h"

namespace tessaro {

/// Opens the theme screen, and calls attention to it while a theme is new or can be bought.
class ThemeMenuButton : public Behaviour,
                        public IAnyCanPurchaseThemeListener,
                        public IAnyCanPurchaseThemeRemovedListener,
                        public IAnyUnseenThemesListener,
                        public IAnyUnseenThemesRemovedListener {
 public:
  static void AddTo(Object& parent);

  void OnAnyCanPurchaseTheme(GameEntity) override { UpdateHighlight(); }
  void OnAnyCanPurchaseThemeRemoved(GameEntity) override { UpdateHighlight(); }
  void OnAnyUnseenThemes(GameEntity) override { UpdateHighlight(); }
  void OnAnyUnseenThemesRemoved(GameEntity) override { UpdateHighlight(); }

 private:
  void OnCreate() override;
  void UpdateHighlight();

  UiImageButton* _button = nullptr;
  std::vector<UiAnimation*> _animations;
  GameContext& _game = Contexts::sharedInstance().game();
  ListenerEntity<GameEntity> _gameListener;
};

}  // namespace tessaro
