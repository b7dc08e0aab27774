#pragma once

#include "sdk/analytics/firebase_client.h"
#include "sdk/local/callback_queue.h"
#include "sdk/local/event_channel.h"

namespace tessaro {

/// Stands in for the analytics client: it notes events in the journal while collection is enabled.
class LocalFirebaseClient final : public IFirebaseClient {
 public:
  LocalFirebaseClient(EventJournal& journal, CallbackQueue& callbacks)
      : _channel(journal, "firebase"), _callbacks(callbacks) {}

  void CheckDependencies(std::function<void(const DependencyStatus&)> onChecked) override {
    _callbacks.Post([onChecked = std::move(onChecked)] { onChecked({.IsAvailable = true, .Name = "Available"}); });
  }

  void SetCollectionEnabled(bool isEnabled) override { _channel.SetOpen(isEnabled); }

  void LogEvent(std::string_view name, const EventParameters& parameters) override {
    _channel.Send(name, {}, parameters);
  }

 private:
  EventChannel _channel;
  CallbackQueue& _callbacks;
};

}  // namespace tessaro
