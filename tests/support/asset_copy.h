#pragma once

#include <string>

#include "support/files.h"

namespace tessaro {

/// A copy of the shipped assets that a test may change or damage.
class AssetCopy : public TemporaryFolder {
 public:
  AssetCopy();

  /// Puts `line` at the top of a configuration file, in place of the line that sets the same key.
  void Set(const std::string& file, const std::string& line) const;
  void Restore(const std::string& file) const;
};

}  // namespace tessaro
