#pragma once

#include "ui/modal/modal_ui_page.h"
#include "ui/widgets/ui_button.h"

namespace tessaro {

class CelebrationView;

/// Celebrates a daily level, and offers one more for a video or the way back to the main menu.
class DailyLevelCompletePopupView : public ModalUiPopup, public IUiPopupDelegate {
 public:
  static void Build(Object& root) { root.Add<DailyLevelCompletePopupView>(false).BuildPage(); }
  static void BuildForLastLevel(Object& root) { root.Add<DailyLevelCompletePopupView>(true).BuildPage(); }

  explicit DailyLevelCompletePopupView(bool isLastLevel) : _isLastLevel(isLastLevel) {}

  void Link(Contexts& contexts, GameEntity entity) override;
  void AddListeners() override;
  void RemoveListeners() override;

 private:
  void BuildPage();
  void Continue();
  void BackToRegularGame();

  bool _isLastLevel;
  CelebrationView* _celebration = nullptr;
  UiButton* _skipOneDayButton = nullptr;
  UiButton* _backToRegularGameButton = nullptr;
  int _level = 0;
};

}  // namespace tessaro
