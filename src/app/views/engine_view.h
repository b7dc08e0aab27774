#pragma once

#include "app/views/view.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"
#include "entity_events/listeners.h"

namespace tessaro {

/// Base of every view. It shows one entity, and when that is flagged `Destroyed` it goes, or returns to its pool.
class EngineView : public Behaviour, public IView, public IGameDestroyedListener {
 public:
  const std::string& Name() const final { return GetObject().Name(); }
  Object& GetObject() const final { return Behaviour::GetObject(); }

  /// Null before the first link. While a view animates out, its entity is already gone.
  GameEntity LinkedEntity() const { return _linkedEntity; }

  /// A pooled view is linked again for each use. An override calls this first.
  void Link(Contexts& contexts, GameEntity entity) override;

  /// A view that animates out overrides this, and calls `Cleanup` when it has finished.
  void OnDestroyed(GameEntity entity) override;

 protected:
  virtual void Cleanup(bool isPooled);

  Contexts& _contexts = Contexts::sharedInstance();

 private:
  GameEntity _linkedEntity;
};

}  // namespace tessaro
