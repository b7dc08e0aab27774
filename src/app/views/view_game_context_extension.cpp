/*
 * Creates the entities that ask for views on the application's canvas or the game's. Each entity
 * carries the asset name, the parent view and the pooling flag, from which
 * `AddViewFromResourcesSystem` later makes the view. The named variants only choose a canvas and,
 * for screens and popups, a modal category.
 */
#include "app/views/view_game_context_extension.h"

namespace tessaro {
namespace {

// The entity that `AppController` flags as the app canvas must already have its view.
IView* AppCanvasOf(const GameContext& context) { return context.appCanvasEntity().view().Value; }
// This canvas is registered by the `GameController` constructor, so the game variants work only
// after that.
IView* GameCanvasOf(const GameContext& context) { return context.gameCanvasEntity().view().Value; }

}  // namespace

GameEntity ViewGameContextExtension::CreateCanvasView(GameContext& context, const std::string& assetName, IView* parent,
                                                      bool isPooled) {
  const GameEntity entity = context.CreateEntity();
  entity.AddAsset(assetName);
  // A null parent is allowed here: `AddViewFromResourcesSystem` then falls back to the default
  // place in the scene.
  entity.AddParent(parent);
  entity.isPooled(isPooled);
  return entity;
}

GameEntity ViewGameContextExtension::CreateModalCanvasView(GameContext& context, const std::string& assetName,
                                                           IView* parent, ModalCategory category, bool isPooled) {
  // The modal parts are added to the same entity before it is returned, so a caller gets it
  // complete.
  const GameEntity entity = CreateCanvasView(context, assetName, parent, isPooled);
  entity.isModal(true);
  entity.AddModalCategory(category);
  return entity;
}

GameEntity ViewGameContextExtension::CreateAppCanvasView(GameContext& context, const std::string& assetName,
                                                         bool isPooled) {
  return CreateCanvasView(context, assetName, AppCanvasOf(context), isPooled);
}

GameEntity ViewGameContextExtension::CreateAppScreen(GameContext& context, const std::string& assetName,
                                                     bool isPooled) {
  // Screens and popups differ only in the category that they pass on.
  return CreateModalCanvasView(context, assetName, AppCanvasOf(context), ModalCategory::Screen, isPooled);
}

GameEntity ViewGameContextExtension::CreateAppPopup(GameContext& context, const std::string& assetName, bool isPooled) {
  return CreateModalCanvasView(context, assetName, AppCanvasOf(context), ModalCategory::Popup, isPooled);
}

GameEntity ViewGameContextExtension::CreateGameCanvasView(GameContext& context, const std::string& assetName,
                                                          bool isPooled) {
  return CreateCanvasView(context, assetName, GameCanvasOf(context), isPooled);
}

GameEntity ViewGameContextExtension::CreateGameScreen(GameContext& context, const std::string& assetName,
                                                      bool isPooled) {
  return CreateModalCanvasView(context, assetName, GameCanvasOf(context), ModalCategory::Screen, isPooled);
}

GameEntity ViewGameContextExtension::CreateGamePopup(GameContext& context, const std::string& assetName,
                                                     bool isPooled) {
  return CreateModalCanvasView(context, assetName, GameCanvasOf(context), ModalCategory::Popup, isPooled);
}

}  // namespace tessaro
