#pragma once

#include "sdk/attribution/adjust_client.h"
#include "sdk/local/event_channel.h"

namespace tessaro {

/// Stands in for the first attribution client: it notes events in the journal when it is both started and enabled.
class LocalAdjustClient final : public IAdjustClient {
 public:
  explicit LocalAdjustClient(EventJournal& journal) : _channel(journal, "adjust") {}

  void Start(const AdjustSettings& settings) override {
    _isStarted = true;
    if (settings.LogSink && settings.LogLevel <= AttributionLogLevel::Info) settings.LogSink("Started");
  }

  void SetEnabled(bool isEnabled) override { _channel.SetOpen(isEnabled); }

  void TrackEvent(std::string_view eventToken, const EventParameters& callbackParameters) override {
    if (_isStarted) _channel.Send(eventToken, {}, callbackParameters);
  }

 private:
  EventChannel _channel;
  bool _isStarted = false;
};

}  // namespace tessaro
