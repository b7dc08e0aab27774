#pragma once

#include <functional>
#include <memory>

#include "ecs/systems/reactive_system.h"
#include "entity_model/contexts.h"

namespace tessaro {

/// Starts an outside service as soon as consent is settled. The application waits until it calls `Finish`.
class InitServiceSystem : public ReactiveSystem<AppEntity> {
 public:
  void Initialize() override;

 protected:
  explicit InitServiceSystem(Contexts& contexts);

  virtual void Start(bool consent) = 0;

  // These two may be called on any thread once `Start` has begun.

  /// Ends the wait, whether or not the service could be started.
  void Finish();
  void OnMainThread(std::function<void()> action) const;

  Contexts& _contexts;

 private:
  bool Filter(AppEntity entity) const override { return entity.hasContinueWithGdprConsent(); }
  void Execute(const std::vector<AppEntity>& entities) override;

  /// Kept here so that other threads need not read the contexts.
  std::shared_ptr<MainThreadDispatcher> _dispatcher;
};

}  // namespace tessaro
