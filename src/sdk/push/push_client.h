#pragma once

#include <functional>
#include <string>

#include "sdk/push/push_message.h"

namespace tessaro {

/// The push-messaging client. It may be called on any thread, and calls its handlers on any thread.
class IPushClient {
 public:
  using TokenHandler = std::function<void(const std::string& token)>;
  using MessageHandler = std::function<void(const PushMessage& message)>;

  virtual ~IPushClient() = default;

  virtual void SetTokenHandler(TokenHandler handler) = 0;
  virtual void SetMessageHandler(MessageHandler handler) = 0;

  /// Lets the client register the device by itself, which brings a token.
  virtual void EnableTokenRegistration() = 0;
};

}  // namespace tessaro
