/*
 * Each event becomes one line of JSON, built before the lock is taken, and is then appended to the
 * file under the mutex that also guards the closed and failing flags. The file is opened anew for
 * every line, and is renamed first when the line would take it past the size limit.
 */
#include "sdk/local/event_journal.h"

#include <fstream>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/console.h"

namespace tessaro {
namespace {

using Json = nlohmann::ordered_json;

Json ToJson(const EventJournal::Value& value) {
  if (const auto* text = std::get_if<std::string>(&value)) return *text;
  // Widened to a double, 0.01 would be written with the digits of its rounding error.
  if (const auto* number = std::get_if<float>(&value)) return Json::parse(fmt::to_string(*number));
  return nullptr;
}

Json ToJson(const EventParameters& parameters) {
  Json object = Json::object();
  for (const EventParameter& parameter : parameters) {
    // A key that occurs twice keeps its first place but takes the later value.
    std::visit([&](const auto& value) { object[parameter.Key] = value; }, parameter.Value);
  }
  return object;
}

}  // namespace

void EventJournal::Append(std::string_view service, std::string_view event, const Value& value,
                          const EventParameters& parameters) {
  const Json entry{
      {"service", service}, {"event", event}, {"value", ToJson(value)}, {"parameters", ToJson(parameters)}};
  // Text that is not valid UTF-8 gets replacement characters here, where the default handler would
  // throw.
  const std::string line = entry.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n';

  const std::scoped_lock lock(_mutex);
  if (_isClosed) return;
  const bool isWritten = Write(line);
  // Only the first failure in a row is reported; a successful write arms the message again.
  if (!isWritten && !_isFailing) Console::WriteLine(fmt::format("Cannot write {}: events are lost", _path.string()));
  _isFailing = !isWritten;
}

void EventJournal::Close() {
  const std::scoped_lock lock(_mutex);
  _isClosed = true;
}

bool EventJournal::Write(const std::string& line) const {
  std::error_code error;
  std::uintmax_t size = std::filesystem::file_size(_path, error);
  if (error) size = 0;

  // With 999,950 bytes in the file, a line of 60 would make 1,000,010, so the file is renamed
  // first. An empty or missing file is never renamed, so even an oversized line is written.
  if (size > 0 && size + line.size() > kMaxBytes) {
    std::filesystem::rename(_path, _path.string() + ".1", error);
    if (error) return false;
    size = 0;
  }

  std::ofstream file(_path, std::ios::app | std::ios::binary);
  file << line;
  file.close();
  if (file) return true;

  std::filesystem::resize_file(_path, size, error);  // Half a line would spoil the next one too.
  return false;
}

}  // namespace tessaro
