/*
 * Checks the analytics client's dependencies and, if they are available, connects push messaging
 * to the app context. Callbacks arrive on the clients' threads, so they touch the contexts and the
 * logger just through `OnMainThread`.
 */
#include "services/messaging/init_firebase_system.h"

#include "ecs/support/logger.h"

namespace tessaro {
namespace {

constexpr Logger kLogger("InitFirebaseSystem");

}  // namespace

void InitFirebaseSystem::Start(bool /*consent*/) {
  _analytics.CheckDependencies([this](const DependencyStatus& status) { OnDependenciesChecked(status); });
}

void InitFirebaseSystem::OnDependenciesChecked(const DependencyStatus& status) {
  if (status.IsAvailable) {
    OnMainThread([] { kLogger.Debug("Firebase initialized"); });
    // Both handlers are set before registration is enabled, so that no early token or message
    // finds them missing.
    _push.SetTokenHandler([this](const std::string& token) { OnTokenReceived(token); });
    _push.SetMessageHandler([this](const PushMessage& message) { OnMessageReceived(message); });
    _push.EnableTokenRegistration();
  } else {
    OnMainThread([name = status.Name] { kLogger.Error("Could not resolve all Firebase dependencies: " + name); });
  }
  // Reached on failure too, or the application would wait for this service forever.
  Finish();
}

void InitFirebaseSystem::OnTokenReceived(const std::string& token) {
  OnMainThread([this, token] { _contexts.app().ReplaceFirebaseMessagingToken(token); });
}

void InitFirebaseSystem::OnMessageReceived(const PushMessage& message) {
  // The action runs later, when the reference may be gone, so it holds a copy. The shared pointer
  // lets the action and the component use that one copy.
  OnMainThread([this, copy = std::make_shared<const PushMessage>(message)] {
    _contexts.app().CreateEntity().AddFirebaseMessagingMessage(copy);
  });
}

}  // namespace tessaro
