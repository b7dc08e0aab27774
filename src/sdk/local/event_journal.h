#pragma once

#include <cstdint>
#include <filesystem>
#include <mutex>
#include <string>
#include <string_view>
#include <variant>

#include "sdk/event_parameters.h"

namespace tessaro {

/// The file in which the stand-in clients note the events they accept, one JSON object a line.
///
/// It may be written from any thread. An event that cannot be written is lost, and that is all that happens.
class EventJournal {
 public:
  using Value = std::variant<std::monostate, float, std::string>;

  /// A journal that would grow beyond this replaces the previous one, "events.jsonl.1", and a new one begins.
  static constexpr std::uintmax_t kMaxBytes = 1'000'000;

  explicit EventJournal(const std::filesystem::path& dataFolder) : _path(dataFolder / "events.jsonl") {}

  void Append(std::string_view service, std::string_view event, const Value& value, const EventParameters& parameters);

  /// Drops every later event.
  void Close();

 private:
  bool Write(const std::string& line) const;

  std::filesystem::path _path;
  std::mutex _mutex;
  bool _isClosed = false;
  bool _isFailing = false;
};

}  // namespace tessaro
