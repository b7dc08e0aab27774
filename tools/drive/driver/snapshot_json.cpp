/*
 * Turns snapshots and error messages into single lines of JSON whose keys keep the order in which
 * they are added.
 */
#include "driver/snapshot_json.h"

#include <nlohmann/json.hpp>

namespace tessaro {

namespace {

using Json = nlohmann::ordered_json;

template <class T>
Json OrNull(const std::optional<T>& value) {
  // A missing value becomes null, so its key is present in the answer either way.
  return value ? Json(*value) : Json();
}

Json ToJson(const std::vector<CellSet>& shapes) {
  // Starts as an array because a default value is null, and a board without shapes would then read
  // `null` instead of `[]`.
  Json list = Json::array();
  for (const CellSet& shape : shapes) {
    Json& cells = list.emplace_back(Json::array());
    for (const Cell cell : shape) cells.push_back({cell.x, cell.y});
  }
  return list;
}

Json ToJson(const std::vector<VisibleButton>& buttons) {
  Json list = Json::array();
  for (const auto& [name, center, size] : buttons) {
    list.push_back({{"name", name}, {"x", center.x}, {"y", center.y}, {"width", size.x}, {"height", size.y}});
  }
  return list;
}

// Without indentation the text stays on one line, as line breaks inside strings are escaped.
// Invalid UTF-8 is replaced because the library's exception for it is not a `std::runtime_error`
// and would get past the handler in `Answer`.
std::string ToLine(const Json& json) { return json.dump(-1, ' ', false, Json::error_handler_t::replace); }

}  // namespace

std::string StateAnswer(const Snapshot& state) {
  Json json;
  json["ok"] = true;
  json["ready"] = state.Ready;
  json["level"] = OrNull(state.Level);
  json["daily"] = state.Daily;
  json["complete"] = state.Complete;
  json["failed"] = state.Failed;
  json["shapes"] = ToJson(state.Shapes);
  json["undos"] = OrNull(state.Undos);
  json["completed"] = OrNull(state.Completed);
  json["money"] = OrNull(state.Money);
  json["theme"] = OrNull(state.Theme);
  json["screens"] = state.Screens;
  json["popups"] = state.Popups;
  json["ad"] = OrNull(state.Ad);
  json["buttons"] = ToJson(state.Buttons);
  json["texts"] = state.Texts;
  json["urls"] = state.Urls;
  json["vibrations"] = state.Vibrations;
  json["entities"] = state.Entities;
  json["objects"] = state.Objects;
  json["tweens"] = state.Tweens;
  return ToLine(json);
}

std::string ErrorAnswer(std::string_view message) { return ToLine({{"ok", false}, {"error", message}}); }

}  // namespace tessaro
