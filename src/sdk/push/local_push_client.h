#pragma once

#include <mutex>

#include "sdk/local/callback_queue.h"
#include "sdk/push/push_client.h"

namespace tessaro {

/// Stands in for the push service: registering brings a token, and then one message of greeting.
class LocalPushClient final : public IPushClient {
 public:
  explicit LocalPushClient(CallbackQueue& callbacks) : _callbacks(callbacks) {}

  void SetTokenHandler(TokenHandler handler) override;
  void SetMessageHandler(MessageHandler handler) override;
  void EnableTokenRegistration() override;

 private:
  CallbackQueue& _callbacks;
  std::mutex _mutex;
  TokenHandler _onToken;
  MessageHandler _onMessage;
};

}  // namespace tessaro
