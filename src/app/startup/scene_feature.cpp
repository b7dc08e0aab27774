/*
 * Loads the configured scenes in three steps that hand over through components. Consent creates
 * one entity for each scene index, marked as preloading and carrying its load. Each run then
 * updates the progress of these entities, and a finished load is exchanged for the scene itself.
 * The arrival of a scene clears its mark, and when no marks are left the application is told that
 * all scenes are there.
 */
#include "app/startup/scene_feature.h"

#include "app/config/scene_config.h"
#include "app/startup/scenes_context_extension.h"
#include "ecs/systems/reactive_system.h"
#include "entity_model/contexts.h"

namespace tessaro {
namespace {

/// Starts the loads.
class PreloadScenesFromBuildSettingsSystem : public ReactiveSystem<AppEntity> {
 public:
  explicit PreloadScenesFromBuildSettingsSystem(Contexts& contexts)
      : ReactiveSystem(contexts.app(), {AppMatcher::ContinueWithGdprConsent().Added()}), _contexts(contexts) {}

 private:
  // Once all scenes are there, a renewed consent does not load them again.
  bool Filter(AppEntity entity) const override {
    return entity.hasContinueWithGdprConsent() && !_contexts.app().areAllScenesPreloaded();
  }

  void Execute(const std::vector<AppEntity>& /*entities*/) override {
    const ISceneConfig& scenes = _contexts.config().scene();
    // `EndIndex` is left out: 1 and 4 load the scenes 1, 2 and 3. All marks are set within this
    // one loop, so the group of preloading entities cannot look empty while some loads have yet to
    // be started.
    for (int index = scenes.StartIndex; index < scenes.EndIndex; ++index) {
      ScenesContextExtension::LoadSceneAsync(_contexts.app(), index).isPreloading(true);
    }
  }

  Contexts& _contexts;
};

/// Follows each load until its scene is there.
class LoadSceneAsyncSystem : public System {
 public:
  explicit LoadSceneAsyncSystem(Contexts& contexts)
      : _asyncOperations(contexts.app().GetGroup(
            AppMatcher::AllOf(AppMatcher::SceneBuildIndex(), AppMatcher::Progress(), AppMatcher::AsyncOperation()))) {}

  void Execute() override {
    // The body removes components that this group requires, so it walks a buffer of entities and
    // not the group itself.
    for (const AppEntity entity : _asyncOperations.GetEntities(_buffer)) {
      const SceneLoad& load = *entity.asyncOperation().Value;
      entity.ReplaceProgress(load.Progress());
      if (!load.IsDone()) continue;
      entity.AddScene(&Scenes::Instance().Get(entity.sceneBuildIndex().Value));
      // Takes the entity out of the group, so a scene is added only once for each load.
      entity.RemoveAsyncOperation();
      entity.RemoveProgress();
    }
  }

 private:
  Group<AppEntity> _asyncOperations;
  std::vector<AppEntity> _buffer;
};

/// Notices when the last of the scenes has arrived.
class AllScenesPreloadedSystem : public ReactiveSystem<AppEntity> {
 public:
  explicit AllScenesPreloadedSystem(Contexts& contexts)
      : ReactiveSystem(contexts.app(), {AppMatcher::Scene().Added()}),
        _app(contexts.app()),
        _preloading(_app.GetGroup(AppMatcher::Preloading())) {}

 private:
  // The mark tells the scenes of this preload from any that were loaded for another reason, which
  // must not count here.
  bool Filter(AppEntity entity) const override {
    return entity.hasScene() && entity.isPreloading() && !_app.areAllScenesPreloaded();
  }

  void Execute(const std::vector<AppEntity>& entities) override {
    // Several scenes can arrive in one batch, so all their marks are cleared before the group is
    // checked. If two of three arrive together, one mark remains and nothing is announced yet.
    for (const AppEntity entity : entities) entity.isPreloading(false);
    if (_preloading.empty()) _app.areAllScenesPreloaded(true);
  }

  AppContext& _app;
  Group<AppEntity> _preloading;
};

}  // namespace

SceneFeature::SceneFeature(Contexts& contexts) {
  Add<PreloadScenesFromBuildSettingsSystem>(contexts);
  Add<LoadSceneAsyncSystem>(contexts);
  Add<AllScenesPreloadedSystem>(contexts);
}

}  // namespace tessaro
