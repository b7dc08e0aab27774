#pragma once

#include "sdk/analytics/facebook_client.h"
#include "sdk/local/callback_queue.h"
#include "sdk/local/event_channel.h"

namespace tessaro {

/// Stands in for the app-event client: it notes events in the journal once it has been initialised.
class LocalFacebookClient final : public IFacebookClient {
 public:
  LocalFacebookClient(EventJournal& journal, CallbackQueue& callbacks)
      : _channel(journal, "facebook"), _callbacks(callbacks) {}

  bool IsInitialized() const override { return _channel.IsOpen(); }

  void Initialize(std::function<void()> onComplete) override {
    _callbacks.Post([this, onComplete = std::move(onComplete)] {
      _channel.SetOpen(true);
      onComplete();
    });
  }

  void LogAppEvent(std::string_view name, std::optional<float> valueToSum, const EventParameters& parameters) override {
    _channel.Send(name, valueToSum ? EventJournal::Value(*valueToSum) : EventJournal::Value(), parameters);
  }

 private:
  EventChannel _channel;
  CallbackQueue& _callbacks;
};

}  // namespace tessaro
