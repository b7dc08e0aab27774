#pragma once

#include "entity_model/contexts.h"

namespace tessaro {

/// Asks for a level, which starts in the next pass.
void RequestLevel(Contexts& contexts, int level, bool isDaily = false);

/// Asks for the level that is being played once more. There must be one.
void RequestCurrentLevel(Contexts& contexts);

/// Asks for a level and closes every screen.
void LeaveMenusForLevel(Contexts& contexts, int level, bool isDaily);

/// Pauses the game under the main menu, unless the menus are open already.
void PauseInMainMenu(Contexts& contexts);

}  // namespace tessaro
