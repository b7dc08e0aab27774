#pragma once

#include "ui/pages/popup_view.h"
#include "ui/widgets/ui_button.h"

namespace tessaro {

/// The no-ads notice outside the modal stack. No template uses it yet: the game's is `NoAdsAvailablePopupView`.
class NoAdsAvailablePopUpView : public PopupView {
 public:
  NoAdsAvailablePopUpView(CanvasGroup& group, Object& panel, UiButton& continueButton)
      : _continueButton(continueButton) {
    _canvasGroup = &group;
    _popUpTransform = &panel;
  }

  void Link(Contexts& contexts, GameEntity entity) override {
    PopupView::Link(contexts, entity);
    Open();
  }

  void Continue() { Close(); }

 protected:
  void OnCreate() override {
    _continueButton.AddClickListener(*this, [this] { Continue(); });
  }

 private:
  UiButton& _continueButton;
};

}  // namespace tessaro
