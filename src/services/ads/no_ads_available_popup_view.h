#pragma once

#include "ui/modal/modal_ui_page.h"
#include "ui/widgets/ui_button.h"

namespace tessaro {

/// Tells the player that there is no video to watch.
class NoAdsAvailablePopupView : public ModalUiPopup, public IUiPopupDelegate {
 public:
  static void Build(Object& root);

  void AddListeners() override;
  void RemoveListeners() override { OkButton->RemoveAllClickListeners(); }

  UiButton* OkButton = nullptr;
};

}  // namespace tessaro
