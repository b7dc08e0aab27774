/*
 * Parses key=value text into a map, and fills references between entries when a value is looked
 * up. ContentLines cuts the text into lines, LogicalLines joins the continued ones, and the
 * constructor splits each result into key and value. As references wait until Find, an entry may
 * refer to one that stands further down.
 */
#include "ui/localization/text_table.h"

#include <algorithm>

namespace tessaro {
namespace {

constexpr std::size_t kNowhere = std::string_view::npos;

std::string Trimmed(std::string_view text) {
  constexpr std::string_view kWhiteSpace = " \t\v\f";
  const std::size_t first = text.find_first_not_of(kWhiteSpace);
  if (first == kNowhere) return {};
  return std::string(text.substr(first, text.find_last_not_of(kWhiteSpace) + 1 - first));
}

/// The lines that are neither empty nor comments, without their leading spaces.
std::vector<std::string_view> ContentLines(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    std::string_view line = text.substr(0, text.find_first_of("\r\n"));
    // Drops the line and one break character. A "\r\n" leaves its "\n" for the next round, where
    // it reads as an empty line and is skipped. The `min` covers a last line without a break.
    text.remove_prefix(std::min(line.size() + 1, text.size()));
    if (line.empty()) continue;
    line.remove_prefix(std::min(line.find_first_not_of(' '), line.size()));
    if (!line.starts_with('#')) lines.push_back(line);
  }
  return lines;
}

// A line "a=one " with a backslash after the space, followed by "  two", gives "a=one two",
// because ContentLines has already cut the leading spaces. A comment between the two does not
// break the chain.
std::vector<std::string> LogicalLines(std::string_view text) {
  std::vector<std::string> lines;
  bool isContinued = false;
  for (const std::string_view line : ContentLines(text)) {
    if (!isContinued) lines.emplace_back();
    lines.back() += line;
    isContinued = lines.back().ends_with('\\');
    if (isContinued) lines.back().pop_back();
  }
  return lines;
}

}  // namespace

TextTable::TextTable(std::string_view text) {
  for (const std::string& line : LogicalLines(text)) {
    // The first "=" separates, so "a=b=c" gives the key "a" and the value "b=c".
    const std::size_t equals = line.find('=');
    if (equals == kNowhere) throw InvalidKeyError(line);
    const std::string value = Trimmed(line.substr(equals + 1));
    // Escapes are resolved after trimming, so a tab written as "\t" at the end of a value is kept.
    // A repeated key overwrites the earlier value.
    _values[Trimmed(line.substr(0, equals))] = ReplaceAll(ReplaceAll(value, "\\n", "\n"), "\\t", "\t");
  }
}

std::optional<std::string> TextTable::Find(std::string_view key) const {
  const auto entry = _values.find(key);
  if (entry == _values.end()) return std::nullopt;
  return FillPlaceholders(entry->second);
}

std::vector<std::string> TextTable::Keys() const {
  std::vector<std::string> keys;
  for (const auto& [key, value] : _values) keys.push_back(key);
  return keys;
}

// Makes a single pass: inserted values are not searched again, so an entry that refers to itself
// cannot loop. "Hi ${name}!" with name=Bo becomes "Hi Bo" in the loop, and the rest, "!", is
// appended at the end. Unknown names stay as written.
std::string TextTable::FillPlaceholders(std::string_view value) const {
  constexpr std::string_view kOpening = "${";
  std::string filled;
  for (std::size_t start = value.find(kOpening); start != kNowhere; start = value.find(kOpening)) {
    const std::size_t nameStart = start + kOpening.size();
    const std::size_t end = value.find('}', nameStart + 1);  // A name has at least one character.
    // Without a closing brace `end` is npos, which is less than nothing, so the test fails. It
    // also fails when the brace is on a later line than the name.
    const bool isPlaceholder = end < value.find('\n', nameStart);
    const auto entry = isPlaceholder ? _values.find(value.substr(nameStart, end - nameStart)) : _values.end();
    // After an opening that is no placeholder, the search goes on right behind it, so a proper one
    // later in the text is still found.
    const std::size_t next = isPlaceholder ? end + 1 : nameStart;

    if (entry == _values.end()) {
      filled += value.substr(0, next);
    } else {
      filled.append(value.substr(0, start)).append(entry->second);
    }
    value.remove_prefix(next);
  }
  return filled.append(value);
}

std::string ReplaceAll(std::string text, std::string_view pattern, std::string_view replacement) {
  // Going on behind the inserted text keeps a replacement that contains the pattern from being
  // replaced again. The pattern must not be empty, as it would match without end.
  for (std::size_t at = text.find(pattern); at != kNowhere; at = text.find(pattern, at + replacement.size())) {
    text.replace(at, pattern.size(), replacement);
  }
  return text;
}

}  // namespace tessaro
