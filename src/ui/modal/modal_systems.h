#pragma once

#include "entity_model/feature.h"
#include "ui/modal/modal_stack_systems.h"

namespace tessaro {

/// Keeps the stacks of screens and of popups. Removal goes first, so a frame may close every page and open a new one.
struct ModalSystems : Feature {
  explicit ModalSystems(Contexts& contexts) {
    Add<RemoveModalWhenDestroyedSystem>(contexts);
    Add<RemoveModalScreenSystem>(contexts);
    Add<RemoveModalPopupSystem>(contexts);
    Add<AddModalScreenSystem>(contexts);
    Add<AddModalPopupSystem>(contexts);
  }
};

}  // namespace tessaro
