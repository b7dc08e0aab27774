/*
 * Turns the gain and loss of `TopModal` on the linked entity into transitions, with `ModalState`
 * telling Show from Resume and Suspend from Hide. The state must therefore be current when the
 * listeners run.
 */
#include "ui/modal/modal_engine_view.h"

#include "engine/scene/object.h"

namespace tessaro {

void ModalEngineView::Link(Contexts& contexts, GameEntity entity) {
  EngineView::Link(contexts, entity);
  entity.AddTopModalListener(*this);
  entity.AddTopModalRemovedListener(*this);
}

void ModalEngineView::OnDestroyed(GameEntity entity) {
  // The flag is read now, as the callback may run only after a transition, when the entity may
  // have changed.
  Hide([this, isPooled = entity.isPooled()] { Cleanup(isPooled); });
}

void ModalEngineView::OnTopModal(GameEntity entity) {
  if (entity.modalState().Value == ModalState::Resume) {
    Resume({});
  } else {
    Show({});
  }
}

void ModalEngineView::OnTopModalRemoved(GameEntity entity) {
  if (entity.modalState().Value == ModalState::Suspend) {
    // A destroyed page is hidden by OnDestroyed, and a second Hide here would start the transition
    // twice.
    Suspend({});
  } else if (!entity.isDestroyed()) {
    Hide({});
  }
}

void ModalEngineView::SetActive(bool isActive, const Callback& onComplete) {
  GetObject().SetActive(isActive);
  if (onComplete) onComplete();
}

bool IsOnTopPage(const Object& object) {
  const GameEntity page = object.GetInParents<ModalEngineView>()->LinkedEntity();
  return page.isTopModal() && !page.isDestroyed();
}

}  // namespace tessaro
