/*
 * The handlers are kept under a mutex, and registration posts a single callback that delivers the
 * token before the greeting.
 */
#include "sdk/push/local_push_client.h"

namespace tessaro {

void LocalPushClient::SetTokenHandler(TokenHandler handler) {
  const std::scoped_lock lock(_mutex);
  _onToken = std::move(handler);
}

void LocalPushClient::SetMessageHandler(MessageHandler handler) {
  const std::scoped_lock lock(_mutex);
  _onMessage = std::move(handler);
}

void LocalPushClient::EnableTokenRegistration() {
  const std::scoped_lock lock(_mutex);
  // Both handlers are copied now, so one that is set later has no part in this answer.
  _callbacks.Post([onToken = _onToken, onMessage = _onMessage] {
    if (onToken) onToken("local-device");
    if (onMessage) onMessage({.Id = "registered", .Data = {{"kind", "greeting"}}});
  });
}

}  // namespace tessaro
