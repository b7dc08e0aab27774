#pragma once

#include "ui/pages/popup_view.h"
#include "ui/widgets/ui_button.h"

namespace tessaro {

/// The no-ads notice for a template that stays out of the modal stack. The game's own uses `NoAdsAvailablePopupView`.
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
