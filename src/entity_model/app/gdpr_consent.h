#pragma once

namespace tessaro {

/// The player's answer to the question of data protection. The numbers are saved.
enum class GdprConsent { RequiresUserInput = 0, NotRequired = 1, OptIn = 2, OptOut = 3 };

}  // namespace tessaro
