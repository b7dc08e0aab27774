#pragma once

#include "engine/scene/scenes.h"
#include "entity_model/app/app_context.h"

namespace tessaro {

struct ScenesContextExtension {
  /// Starts to load a scene beside those that are there, and returns the entity that follows the load.
  static AppEntity LoadSceneAsync(AppContext& context, int sceneBuildIndex) {
    const SceneLoad& load = Scenes::Instance().LoadAsync(sceneBuildIndex);
    const AppEntity entity = context.CreateEntity();
    entity.AddSceneBuildIndex(sceneBuildIndex);
    entity.AddProgress(0);
    entity.AddAsyncOperation(&load);
    return entity;
  }
};

}  // namespace tessaro
