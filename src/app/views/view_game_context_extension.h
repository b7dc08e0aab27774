#pragma once

#include <string>

#include "entity_model/game/game_context.h"

namespace tessaro {

/// The ways to ask for a view on a canvas. Each returns a new entity, which gets its view later in the pass.
struct ViewGameContextExtension {
  static GameEntity CreateCanvasView(GameContext& context, const std::string& assetName, IView* parent, bool isPooled);
  static GameEntity CreateModalCanvasView(GameContext& context, const std::string& assetName, IView* parent,
                                          ModalCategory category, bool isPooled);

  static GameEntity CreateAppCanvasView(GameContext& context, const std::string& assetName, bool isPooled);
  static GameEntity CreateAppScreen(GameContext& context, const std::string& assetName, bool isPooled);
  static GameEntity CreateAppPopup(GameContext& context, const std::string& assetName, bool isPooled);

  static GameEntity CreateGameCanvasView(GameContext& context, const std::string& assetName, bool isPooled);
  static GameEntity CreateGameScreen(GameContext& context, const std::string& assetName, bool isPooled);
  static GameEntity CreateGamePopup(GameContext& context, const std::string& assetName, bool isPooled);
};

}  // namespace tessaro
