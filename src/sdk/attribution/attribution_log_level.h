#pragma once

namespace tessaro {

/// The least important kind of message that the attribution client logs.
enum class AttributionLogLevel { Verbose, Debug, Info, Warn, Error, Suppress };

}  // namespace tessaro
