#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "engine/core/color.h"

namespace tessaro {

class Resources;

/// A configuration file, or one value in it. Asking for what it does not hold throws a `StartupError` that names the
/// file and the key.
class ConfigValue {
 public:
  /// Parses a TOML file such as "config/game.toml".
  static ConfigValue Read(const Resources& resources, const std::string& file);

  bool IsTable() const { return std::holds_alternative<Table>(_value); }
  bool Has(std::string_view key) const { return Find(key) != nullptr; }
  const ConfigValue& operator[](std::string_view key) const;

  bool AsBool() const;
  std::int64_t AsInt64() const;
  int AsInt(int min, int max) const;
  float AsFloat(float min, float max) const;
  const std::string& AsText() const;
  /// From "#rrggbb" or "#rrggbbaa".
  Color AsColor() const;

  /// The enumerator at the position of this text among `names`.
  template <class Enum>
  Enum AsOneOf(std::initializer_list<std::string_view> names) const {
    return static_cast<Enum>(PositionAmong(names));
  }

  /// The items of a list that has at least `minCount`, each passed through `read`.
  template <class Reader>
  auto AsList(std::size_t minCount, Reader read) const {
    std::vector<std::invoke_result_t<Reader, const ConfigValue&>> items;
    for (const ConfigValue& item : Items(minCount)) items.push_back(read(item));
    return items;
  }

  /// Takes from `base` every key that this table, or a table within it, lacks.
  void Inherit(const ConfigValue& base);

  /// Fails on the first key that nobody has asked for, which is most likely misspelt.
  void RejectUnknownKeys() const;

  /// `problem` continues a sentence that begins with the key: "must be even".
  [[noreturn]] void Fail(std::string_view problem) const;

 private:
  friend struct TomlImport;
  struct Table {};
  struct List {};

  const ConfigValue* Find(std::string_view key) const;
  std::string PathOf(std::string_view key) const;
  const std::vector<ConfigValue>& Items(std::size_t minCount) const;
  std::size_t PositionAmong(std::initializer_list<std::string_view> names) const;

  std::string _file;
  std::string _path;
  std::string _key;
  std::variant<std::monostate, bool, std::int64_t, double, std::string, Table, List> _value;
  std::vector<ConfigValue> _children;
  mutable bool _isUnknown = false;
};

}  // namespace tessaro
