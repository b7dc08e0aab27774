/*
 * Joins the page's own transitions to the switching of its object. Show and Resume activate the
 * object before the page plays, while Hide and Suspend deactivate it when the page has finished,
 * or the transition could not be seen.
 */
#include "ui/modal/modal_ui_page.h"

#include "ui/pages/ui_popup_background.h"

namespace tessaro {

void ModalUiPage::Show(Callback onComplete) {
  ModalEngineView::Show({});
  Page().Show(std::move(onComplete));
}

void ModalUiPage::Hide(Callback onComplete) {
  Page().Hide([this, onComplete = std::move(onComplete)] { ModalEngineView::Hide(onComplete); });
}

void ModalUiPage::Suspend(Callback onComplete) {
  Page().Suspend([this, onComplete = std::move(onComplete)] { ModalEngineView::Suspend(onComplete); });
}

void ModalUiPage::Resume(Callback onComplete) {
  ModalEngineView::Resume({});
  Page().Resume(std::move(onComplete));
}

void ModalUiScreen::Link(Contexts& contexts, GameEntity entity) {
  ModalUiPage::Link(contexts, entity);
  const std::vector<const Object*> popups = OpenPopupsBeside(GetObject());
  // Takes over the place of the first popup listed, which puts the screen beneath it.
  if (!CoversPopups() && !popups.empty()) GetObject().SetSiblingIndex(popups.front()->SiblingIndex());
}

}  // namespace tessaro
