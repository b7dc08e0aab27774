/*
 * Gives typed, checked access to a tree of configuration values, in which tables and lists both
 * keep their contents in `_children`. Looking a key up with `[]` marks it as known, so
 * RejectUnknownKeys must come after all the reading, or it would reject keys that are merely still
 * unread. Problems end in a StartupError that names the file and the path of the value.
 */
#include "app/config/file/config_value.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include <fmt/format.h>

#include "engine/core/startup_error.h"

namespace tessaro {

const ConfigValue& ConfigValue::operator[](std::string_view key) const {
  if (!IsTable()) Fail("must be a table");
  const ConfigValue* child = Find(key);
  // Thrown here and not through Fail, which would name this table and not the missing key.
  if (child == nullptr) throw StartupError(fmt::format("{}: {} is missing", _file, PathOf(key)));
  child->_isUnknown = false;
  return *child;
}

bool ConfigValue::AsBool() const {
  const bool* value = std::get_if<bool>(&_value);
  if (value == nullptr) Fail("must be true or false");
  return *value;
}

std::int64_t ConfigValue::AsInt64() const {
  const std::int64_t* value = std::get_if<std::int64_t>(&_value);
  if (value == nullptr) Fail("must be a whole number");
  return *value;
}

int ConfigValue::AsInt(int min, int max) const {
  const std::int64_t value = AsInt64();
  // Compared in 64 bits, before the cast: 4294967297 is refused and does not wrap round to 1.
  if (value < min || value > max) Fail(fmt::format("must be from {} to {}", min, max));
  return static_cast<int>(value);
}

float ConfigValue::AsFloat(float min, float max) const {
  const double* fraction = std::get_if<double>(&_value);
  if (fraction == nullptr && !std::holds_alternative<std::int64_t>(_value)) Fail("must be a number");
  const float value = fraction != nullptr ? static_cast<float>(*fraction) : static_cast<float>(AsInt64());
  // NaN is asked about separately, because it compares false with both bounds and would pass them.
  if (std::isnan(value) || value < min || value > max) Fail(fmt::format("must be from {} to {}", min, max));
  return value;
}

const std::string& ConfigValue::AsText() const {
  const std::string* value = std::get_if<std::string>(&_value);
  if (value == nullptr) Fail("must be a text in quotes");
  return *value;
}

Color ConfigValue::AsColor() const {
  std::string digits = AsText();
  if (digits.size() == std::string_view("#rrggbb").size()) digits += "ff";
  // Taken after the alpha digits are appended, since that may move the text in memory.
  const char* end = digits.data() + digits.size();
  std::uint32_t rgba = 0;
  // The length is tested first, so `digits[0]` exists. Parsing must reach the end, which refuses a
  // text such as "#12345g".
  if (digits.size() != std::string_view("#rrggbbaa").size() || digits[0] != '#' ||
      std::from_chars(digits.data() + 1, end, rgba, 16).ptr != end) {
    Fail(R"(must be a colour, "#rrggbb" or "#rrggbbaa")");
  }
  // "#ff000080" splits into 0xff0000 for the colour and 0x80 for alpha, 128 / 255 or about 0.5.
  return Color::FromRgb(rgba >> 8U).WithA(static_cast<float>(rgba & 0xffU) / 255);
}

// Fills gaps from `base` while own values win, table by table. Own a = 1 and t = {x = 1} over a =
// 2, b = 3 and t = {y = 2} give a = 1, b = 3 and t = {x = 1, y = 2}. Lists are not merged: the own
// one stays whole.
void ConfigValue::Inherit(const ConfigValue& base) {
  if (!IsTable() || !base.IsTable()) return;
  for (const ConfigValue& inherited : base._children) {
    const auto own = std::ranges::find(_children, inherited._key, &ConfigValue::_key);
    if (own == _children.end()) {
      _children.push_back(inherited);
    } else {
      own->Inherit(inherited);
    }
  }
}

void ConfigValue::RejectUnknownKeys() const {
  if (_isUnknown) Fail("is an unknown key");
  for (const ConfigValue& child : _children) child.RejectUnknownKeys();
}

// Never returns, which is why callers use a pointer right after the check that calls this when it
// is null.
void ConfigValue::Fail(std::string_view problem) const {
  std::string line = fmt::format("{}: {}{}{}", _file, _path, _path.empty() ? "" : " ", problem);
  std::ranges::replace(line, '\n', ' ');  // Keys and texts may hold line breaks.
  throw StartupError(line);
}

const ConfigValue* ConfigValue::Find(std::string_view key) const {
  const auto child = std::ranges::find(_children, key, &ConfigValue::_key);
  return child == _children.end() ? nullptr : &*child;
}

std::string ConfigValue::PathOf(std::string_view key) const {
  return _path.empty() ? std::string(key) : fmt::format("{}.{}", _path, key);
}

const std::vector<ConfigValue>& ConfigValue::Items(std::size_t minCount) const {
  if (!std::holds_alternative<List>(_value)) Fail("must be a list");
  if (_children.size() < minCount) Fail(fmt::format("must list at least {}", minCount));
  return _children;
}

// Gives the index in the caller's list, so the order of `names` matters: "b" among "a", "b", "c"
// is 1.
std::size_t ConfigValue::PositionAmong(std::initializer_list<std::string_view> names) const {
  const auto* name = std::ranges::find(names, AsText());
  if (name == names.end()) Fail(fmt::format("must be one of {}", fmt::join(names, ", ")));
  return name - names.begin();
}

}  // namespace tessaro
