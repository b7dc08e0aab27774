#pragma once

#include <memory>

#include "ecs/support/main_thread_dispatcher.h"
#include "ecs/systems/system.h"
#include "entity_model/contexts.h"

namespace tessaro {

/// Publishes the dispatcher, and runs what other threads have queued on it. Construct it on the main thread.
class QueueOnMainThreadSystem : public System {
 public:
  explicit QueueOnMainThreadSystem(Contexts& contexts) : _contexts(contexts) {}

  void Initialize() override { _contexts.app().SetMainThreadDispatcher(_dispatcher); }
  void Execute() override { _dispatcher->Execute(); }

 private:
  Contexts& _contexts;
  std::shared_ptr<MainThreadDispatcher> _dispatcher = std::make_shared<MainThreadDispatcher>();
};

}  // namespace tessaro
