#pragma once

#include <atomic>
#include <string_view>

#include "sdk/local/event_journal.h"

namespace tessaro {

/// One service's way into the journal. It is closed until the service has consent.
class EventChannel {
 public:
  EventChannel(EventJournal& journal, std::string_view service) : _journal(journal), _service(service) {}

  bool IsOpen() const { return _isOpen; }
  void SetOpen(bool isOpen) { _isOpen = isOpen; }

  void Send(std::string_view event, const EventJournal::Value& value = {}, const EventParameters& parameters = {}) {
    if (_isOpen) _journal.Append(_service, event, value, parameters);
  }

 private:
  EventJournal& _journal;
  std::string _service;
  std::atomic<bool> _isOpen = false;
};

}  // namespace tessaro
