/*
 * Keeps a stack of pages for a category and gives each page its state as the stack changes. A
 * destroyed page first loses `Modal`, and that loss is what the removal system reacts to.
 */
#include "ui/modal/modal_stack_systems.h"

#include <algorithm>

namespace tessaro {

RemoveModalWhenDestroyedSystem::RemoveModalWhenDestroyedSystem(Contexts& contexts)
    : ReactiveSystem(contexts.game(), {GameMatcher::Destroyed().Added()}) {}

void RemoveModalWhenDestroyedSystem::Execute(const std::vector<GameEntity>& pages) {
  for (const GameEntity page : pages) page.isModal(false);
}

ModalStackSystem::ModalStackSystem(Contexts& contexts, ModalCategory category, bool isModal)
    : ReactiveSystem(contexts.game(), {isModal ? GameMatcher::Modal().Added() : GameMatcher::Modal().Removed()}),
      _app(contexts.app()),
      _category(category),
      _isModal(isModal) {}

void ModalStackSystem::SetState(GameEntity page, ModalState state) {
  page.isTopModal(state == ModalState::Show || state == ModalState::Resume);
  page.ReplaceModalState(state);
}

// A page whose flag was changed back before the system ran no longer matches `_isModal` and is
// left out.
bool ModalStackSystem::Filter(GameEntity page) const {
  return page.isModal() == _isModal && page.hasModalCategory() && page.modalCategory().Value == _category;
}

void AddModalSystem::Execute(const std::vector<GameEntity>& pages) {
  std::vector<GameEntity> newPages = pages;
  std::ranges::sort(newPages, {}, &GameEntity::creationIndex);

  std::vector<GameEntity> stack = Stack();
  for (const GameEntity page : newPages) {
    // With A on the stack and B and C new, A and then B are suspended and C alone is shown, so B
    // goes on the stack without appearing.
    if (!stack.empty()) SetState(stack.back(), ModalState::Suspend);
    stack.push_back(page);
  }
  // Relies on `pages` not being empty, or an empty stack would have no back.
  SetState(stack.back(), ModalState::Show);
  ReplaceStack(stack);
}

void RemoveModalSystem::Execute(const std::vector<GameEntity>& pages) {
  std::vector<GameEntity> stack = Stack();
  for (const GameEntity page : pages) {
    SetState(page, ModalState::Hide);
    std::erase(stack, page);
  }
  ReplaceStack(stack);
  // Waits until all closed pages are off: when B and C leave the stack A, B, C together, A resumes
  // and B does not.
  if (!stack.empty()) SetState(stack.back(), ModalState::Resume);
}

}  // namespace tessaro
