/*
 * Reacts to entities that gain an `Asset` by finding or building the view of that name, linking it
 * and storing it on the entity. Pooled entities draw on an `ObjectPool` that is kept on an entity
 * of its own, one for each name.
 */
#include "app/views/add_view_from_resources_system.h"

#include "app/views/view.h"
#include "app/views/view_templates.h"
#include "ecs/systems/system_errors.h"
#include "engine/scene/stage.h"

namespace tessaro {

AddViewFromResourcesSystem::AddViewFromResourcesSystem(Contexts& contexts)
    : ReactiveSystem(contexts.game(), {GameMatcher::Asset().Added()}), _contexts(contexts) {}

void AddViewFromResourcesSystem::Execute(const std::vector<GameEntity>& entities) {
  // Each entity has its own guard, so they are handled one by one.
  for (const GameEntity entity : entities) RunGuarded([&] { AddView(entity); });
}

void AddViewFromResourcesSystem::AddView(GameEntity entity) {
  const std::string name = entity.asset().Value;
  IView* parentView = entity.hasParent() ? entity.parent().Value : nullptr;
  Object* parent = parentView != nullptr ? &parentView->GetObject() : nullptr;

  IView& view =
      entity.isPooled() ? GetViewFromObjectPool(name, parent) : ViewTemplates::Instance().Instantiate(name, parent);
  view.Link(_contexts, entity);
  entity.AddView(&view);
}

IView& AddViewFromResourcesSystem::GetViewFromObjectPool(const std::string& name, Object* parent) {
  GameEntity pool = _contexts.game().GetEntityWithObjectPool(name);
  if (!pool) {
    // The factory outlives this call, and it remembers the parent of the first request only.
    const auto create = [name, firstParent = Ref<Object>(parent)]() -> IView& {
      return ViewTemplates::Instance().Instantiate(name, firstParent.Get());
    };
    pool = _contexts.game().CreateEntity();
    pool.AddObjectPool(name, std::make_shared<ObjectPool<IView>>(create));
  }

  IView& view = pool.objectPool().Value->Get();
  // The view may come from an earlier use or from the factory's first parent, so it is placed anew
  // each time.
  view.GetObject().SetParent(parent != nullptr ? *parent : Stage::Instance().DefaultParent(), Keep::LocalPose);
  view.GetObject().SetAsLastSibling();
  return view;
}

}  // namespace tessaro
