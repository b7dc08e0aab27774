#include "engine/text/rich_text.h"

namespace tessaro {
namespace {

constexpr std::string_view kBeforeId = "<link=\"";
constexpr std::string_view kAfterId = "\">";
constexpr std::string_view kAfterText = "</link>";

/// Takes what precedes `mark` off the front of `rest`, and the mark too. False if there is no such mark.
bool TakeUntil(std::string_view& rest, std::string_view mark, std::string_view& taken) {
  const std::size_t at = rest.find(mark);
  if (at == std::string_view::npos) return false;
  taken = rest.substr(0, at);
  rest.remove_prefix(at + mark.size());
  return true;
}

}  // namespace

RichText RichText::Parse(std::string_view markup) {
  RichText result;
  std::string_view rest = markup;
  std::string_view before;
  std::string_view id;
  std::string_view text;
  while (TakeUntil(rest, kBeforeId, before) && TakeUntil(rest, kAfterId, id) && TakeUntil(rest, kAfterText, text)) {
    result.Plain += before;
    result.Links.push_back({std::string(id), std::string(text), result.Plain.size()});
    result.Plain += text;
    markup = rest;
  }
  result.Plain += markup;
  return result;
}

}  // namespace tessaro
