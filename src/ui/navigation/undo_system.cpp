/*
 * Runs the last registered back action when a press of Escape is taken.
 */
#include "ui/navigation/undo_system.h"

#include "engine/input/input.h"

namespace tessaro {

void UndoSystem::Execute() {
  if (Input::Instance().TakeKeyPress(Key::Escape)) _contexts.app().undoActions().Value.RunLast();
}

}  // namespace tessaro
