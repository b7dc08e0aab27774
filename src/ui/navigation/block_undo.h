#pragma once

namespace tessaro {

/// The back action of whatever must not be left by the back key: being the newest, it swallows the key.
inline void BlockUndo() {}

}  // namespace tessaro
