// The only file that includes the TOML parser, which is slow to compile.
#include <fmt/format.h>
#include <toml++/toml.h>

#include "app/config/file/config_value.h"
#include "engine/core/resources.h"
#include "engine/core/startup_error.h"

namespace tessaro {

/// Copies a parsed TOML tree into configuration values.
struct TomlImport {
  // Copies one node and everything below it by recursion. The as_ calls return null for another
  // kind of node, so just one branch runs, and a node of a kind not listed, such as a date, leaves
  // the value empty. The caller must have set the file and path of `value` first.
  static void Fill(ConfigValue& value, const toml::node& node) {
    if (const toml::table* table = node.as_table()) {
      value._value = ConfigValue::Table{};
      value._children.reserve(table->size());
      for (const auto& [key, member] : *table) {
        // The reference points into `_children` and holds until the next member is appended. The
        // recursion inside `AddChild` grows the child's own list, not this one.
        ConfigValue& child = AddChild(value, value.PathOf(key.str()), member);
        child._key = key.str();
        // Marks table members only. List items have no key that could be misspelt, so they keep
        // false.
        child._isUnknown = true;
      }
    } else if (const toml::array* array = node.as_array()) {
      value._value = ConfigValue::List{};
      for (const toml::node& item : *array) {
        // The size is taken before the item is appended, so numbering starts at 0: a list at path
        // P holds P[0], P[1] and so on.
        AddChild(value, fmt::format("{}[{}]", value._path, value._children.size()), item);
      }
    } else if (const auto* boolean = node.as_boolean()) {
      value._value = boolean->get();
    } else if (const auto* integer = node.as_integer()) {
      value._value = integer->get();
    } else if (const auto* number = node.as_floating_point()) {
      value._value = number->get();
    } else if (const auto* text = node.as_string()) {
      value._value = text->get();
    }
  }

  static ConfigValue& AddChild(ConfigValue& parent, std::string path, const toml::node& node) {
    ConfigValue& child = parent._children.emplace_back();
    // File and path come before `Fill`, which builds the paths of deeper values from them.
    child._file = parent._file;
    child._path = std::move(path);
    Fill(child, node);
    return child;
  }
};

ConfigValue ConfigValue::Read(const Resources& resources, const std::string& file) {
  const std::optional<std::string> text = resources.Read(file);
  if (!text)
    throw StartupError(fmt::format("{}: the file is missing or unreadable", (resources.Root() / file).string()));

  ConfigValue root;
  root._file = file;
  try {
    TomlImport::Fill(root, toml::parse(*text));
  } catch (const toml::parse_error& error) {
    // `Fail` does not return, so a half-filled root never reaches the caller.
    root.Fail(fmt::format("line {}: {}", error.source().begin.line, error.description()));
  }
  return root;
}

}  // namespace tessaro
