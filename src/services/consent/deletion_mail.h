#pragma once

#include <string>
#include <string_view>

namespace tessaro {

/// The "mailto:" link of a request to delete the data that belongs to an advertising identifier.
std::string DeletionMailLink(std::string_view address, std::string_view advertisingId, std::string_view productName);

}  // namespace tessaro
