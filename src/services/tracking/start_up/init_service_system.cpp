/*
 * Holds the application back while an outside service starts. `Initialize` creates a pending
 * entity, settled consent triggers `Start`, and `Finish` removes the entity.
 */
#include "services/tracking/start_up/init_service_system.h"

#include "ecs/support/main_thread_dispatcher.h"

namespace tessaro {

InitServiceSystem::InitServiceSystem(Contexts& contexts)
    : ReactiveSystem(contexts.app(), {AppMatcher::ContinueWithGdprConsent().Added()}), _contexts(contexts) {}

void InitServiceSystem::Initialize() { _contexts.app().CreateEntity().AddPendingInitialization(this); }

void InitServiceSystem::Execute(const std::vector<AppEntity>&) {
  // Must come before `Start`, which may lead to `OnMainThread` being called from another thread at
  // once.
  _dispatcher = _contexts.app().mainThreadDispatcher().Value;
  Start(_contexts.app().continueWithGdprConsent().Value);
}

// Call it once for each start: the entity is found by this system's address, and the queued action
// destroys it.
void InitServiceSystem::Finish() {
  OnMainThread([this] { _contexts.app().GetEntityWithPendingInitialization(this).Destroy(); });
}

void InitServiceSystem::OnMainThread(std::function<void()> action) const { _dispatcher->Queue(std::move(action)); }

}  // namespace tessaro
