#pragma once

#include "sdk/attribution/tenjin_client.h"
#include "sdk/local/event_channel.h"

namespace tessaro {

/// Stands in for the second attribution client: it notes events in the journal while the player is opted in.
class LocalTenjinClient final : public ITenjinClient {
 public:
  explicit LocalTenjinClient(EventJournal& journal) : _channel(journal, "tenjin") {}

  void SetApiKey(std::string_view /*key*/) override {}
  void OptIn() override { _channel.SetOpen(true); }
  void OptOut() override { _channel.SetOpen(false); }
  void Connect() override { _channel.Send("connect"); }

  void SendEvent(std::string_view name, const std::optional<std::string>& value) override {
    _channel.Send(name, value ? EventJournal::Value(*value) : EventJournal::Value());
  }

 private:
  EventChannel _channel;
};

}  // namespace tessaro
