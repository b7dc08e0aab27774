/*
 * Builds a mail link whose subject and body are already filled in, escaping both so that spaces
 * and line breaks survive inside a URI.
 */
#include "services/consent/deletion_mail.h"

#include <fmt/format.h>

namespace tessaro {
namespace {

/// Percent-encodes every byte that RFC 3986 does not allow anywhere in a URI.
std::string EscapeUri(std::string_view text) {
  constexpr std::string_view kAllowed =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~:/?#[]@!$&'()*+,;=";
  std::string escaped;
  for (const char character : text) {
    if (kAllowed.find(character) != std::string_view::npos) {
      escaped += character;
    } else {
      // The cast keeps bytes above 127 from formatting as negative numbers. A space becomes %20, a
      // line break %0A, and a percent sign %25, as it is not in the allowed set.
      escaped += fmt::format("%{:02X}", static_cast<unsigned char>(character));
    }
  }
  return escaped;
}

}  // namespace

std::string DeletionMailLink(std::string_view address, std::string_view advertisingId, std::string_view productName) {
  const std::string body = fmt::format("Hello Tindral Team,\n\n please delete all my data.\n\nIDFA: {}\n\nGame: {}",
                                       advertisingId, productName);
  return fmt::format("mailto:{}?subject={}&body={}", address, EscapeUri("Delete Data Request"), EscapeUri(body));
}

}  // namespace tessaro
