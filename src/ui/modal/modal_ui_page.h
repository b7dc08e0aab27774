#pragma once

#include "ui/modal/modal_engine_view.h"
#include "ui/pages/ui_popup.h"
#include "ui/pages/ui_screen.h"

namespace tessaro {

/// A modal view whose transitions are played by the `UiPage` on its object.
class ModalUiPage : public ModalEngineView {
 public:
  void Show(Callback onComplete) override;
  void Hide(Callback onComplete) override;
  void Suspend(Callback onComplete) override;
  void Resume(Callback onComplete) override;

  /// Asks the stack to close the page.
  void Close() { Page().Undo(); }

 private:
  UiPage& Page() const { return *GetObject().Get<UiPage>(); }
};

/// Base of the views of full pages.
class ModalUiScreen : public ModalUiPage {
 public:
  UiScreen& GetUiScreen() const { return *GetObject().Get<UiScreen>(); }
  void Drag(float x) { GetUiScreen().Drag(x, LinkedEntity().modalState().Value); }

  void Link(Contexts& contexts, GameEntity entity) override;

 protected:
  /// Only a screen that a popup leads to does. Any other goes beneath the popups that are open, or the player could
  /// neither see nor close them.
  virtual bool CoversPopups() const { return false; }
};

/// Base of the views of dialogs.
class ModalUiPopup : public ModalUiPage {
 public:
  UiPopup& GetUiPopup() const { return *GetObject().Get<UiPopup>(); }
};

}  // namespace tessaro
