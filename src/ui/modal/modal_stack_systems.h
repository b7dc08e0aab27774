#pragma once

#include "ecs/systems/reactive_system.h"
#include "entity_model/contexts.h"

namespace tessaro {

/// Takes a page that is being destroyed off its stack.
class RemoveModalWhenDestroyedSystem : public ReactiveSystem<GameEntity> {
 public:
  explicit RemoveModalWhenDestroyedSystem(Contexts& contexts);

 private:
  bool Filter(GameEntity page) const override { return page.isDestroyed() && page.isModal(); }
  void Execute(const std::vector<GameEntity>& pages) override;
};

/// Base of the systems that keep one stack: they react to its pages gaining or losing `Modal`.
class ModalStackSystem : public ReactiveSystem<GameEntity> {
 protected:
  ModalStackSystem(Contexts& contexts, ModalCategory category, bool isModal);

  void CreateStack() { _app.CreateEntity().AddModalStack(_category, {}); }
  std::vector<GameEntity> Stack() const { return StackEntity().modalStack().Value; }
  void ReplaceStack(const std::vector<GameEntity>& stack) { StackEntity().ReplaceModalStack(_category, stack); }

  /// Orders a transition. A page that shows or resumes is the top of its stack.
  static void SetState(GameEntity page, ModalState state);

 private:
  bool Filter(GameEntity page) const override;
  AppEntity StackEntity() const { return _app.GetEntityWithModalStack(_category); }

  AppContext& _app;
  ModalCategory _category;
  bool _isModal;
};

/// Puts new pages on their stack in the order of their creation, and shows the newest.
class AddModalSystem : public ModalStackSystem {
 public:
  AddModalSystem(Contexts& contexts, ModalCategory category) : ModalStackSystem(contexts, category, true) {}

  void Initialize() override { CreateStack(); }

 private:
  void Execute(const std::vector<GameEntity>& pages) override;
};

/// Takes closed pages off their stack, and resumes the one that is left on top.
class RemoveModalSystem : public ModalStackSystem {
 public:
  RemoveModalSystem(Contexts& contexts, ModalCategory category) : ModalStackSystem(contexts, category, false) {}

 private:
  void Execute(const std::vector<GameEntity>& pages) override;
};

/// One of the two systems above, for one category.
template <class StackSystem, ModalCategory Category>
struct ForModalCategory : StackSystem {
  explicit ForModalCategory(Contexts& contexts) : StackSystem(contexts, Category) {}
};

using AddModalScreenSystem = ForModalCategory<AddModalSystem, ModalCategory::Screen>;
using AddModalPopupSystem = ForModalCategory<AddModalSystem, ModalCategory::Popup>;
using RemoveModalScreenSystem = ForModalCategory<RemoveModalSystem, ModalCategory::Screen>;
using RemoveModalPopupSystem = ForModalCategory<RemoveModalSystem, ModalCategory::Popup>;

}  // namespace tessaro
