#pragma once

#include "ui/modal/modal_ui_page.h"
#include "ui/widgets/ui_button.h"

namespace tessaro {

/// Asks the player to rate the game: now, later or never.
class RateUsPopupView : public ModalUiPopup, public IUiPopupDelegate {
 public:
  static void Build(Object& root);

  void AddListeners() override;
  void RemoveListeners() override;

 private:
  void Accept();
  void Later() { Close(); }
  void Decline();

  UiButton* _acceptButton = nullptr;
  UiButton* _laterButton = nullptr;
  UiButton* _declineButton = nullptr;
};

}  // namespace tessaro
