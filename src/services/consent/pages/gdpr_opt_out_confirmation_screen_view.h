#pragma once

#include "ui/modal/modal_ui_page.h"
#include "ui/widgets/ui_button.h"

namespace tessaro {

/// Asks whether the player really wants to stop sharing data.
class GdprOptOutConfirmationScreenView : public ModalUiScreen, public IUiScreenDelegate {
 public:
  static void Build(Object& root);

  void AddListeners() override;
  void RemoveListeners() override;

  UiButton* GoBackButton = nullptr;
  UiButton* ConfirmButton = nullptr;

 private:
  bool CoversPopups() const override { return true; }
};

}  // namespace tessaro
