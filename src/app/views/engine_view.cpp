/*
 * Ties a view's object to the life of its entity: linking shows it and starts listening, and
 * destruction removes it or puts it back.
 */
#include "app/views/engine_view.h"

namespace tessaro {

void EngineView::Link(Contexts& /*contexts*/, GameEntity entity) {
  _linkedEntity = entity;
  GetObject().SetActive(true);
  entity.AddGameDestroyedListener(*this);
}

void EngineView::OnDestroyed(GameEntity entity) { Cleanup(entity.isPooled()); }

void EngineView::Cleanup(bool isPooled) {
  if (!isPooled) {
    GetObject().Destroy();
    return;
  }
  GetObject().SetActive(false);
  // The pool is found by the object's name, which must therefore stay the asset name.
  _contexts.game().GetEntityWithObjectPool(Name()).objectPool().Value->Push(*this);
}

}  // namespace tessaro
