/*
 * Answers a new `AsyncLoading` request by creating the overlay's view on the app canvas, one for
 * each batch however many entities are in it.
 */
#include "ui/loading/async_loading_system.h"

#include "app/views/view_game_context_extension.h"

namespace tessaro {

AsyncLoadingSystem::AsyncLoadingSystem(Contexts& contexts)
    : ReactiveSystem(contexts.app(), {AppMatcher::AsyncLoading().Added()}), _contexts(contexts) {}

void AsyncLoadingSystem::Execute(const std::vector<AppEntity>&) {
  ViewGameContextExtension::CreateAppCanvasView(_contexts.game(), "AsyncLoading", true);
}

}  // namespace tessaro
