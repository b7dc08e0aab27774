#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tessaro {

/// A stretch of a text that leads somewhere.
struct TextLink {
  std::string Id;
  std::string Text;
  std::size_t Start = 0;  ///< Its first byte in the plain text.

  bool Covers(std::size_t byte) const { return byte >= Start && byte < Start + Text.size(); }
};

/// A text with its markup taken out. The only markup is `<link="id">text</link>`; anything else stays as it is.
struct RichText {
  std::string Plain;
  std::vector<TextLink> Links;

  static RichText Parse(std::string_view markup);
};

}  // namespace tessaro
