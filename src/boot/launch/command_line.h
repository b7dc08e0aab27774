#pragma once

#include <functional>
#include <string>
#include <vector>

#include "boot/launch/launch_options.h"

namespace tessaro {

/// An option that takes one value.
struct ValueOption {
  std::string Name;
  /// How the value is written, such as "WxH".
  std::string Form;
  std::string Help;
  /// Returns false for a value that is not of that form.
  std::function<bool(const std::string& value)> Take;
};

/// The body of `main`: reads the command line and runs `program`. A bad option, or whatever `program` throws, becomes
/// one line on standard error and a non-zero exit status.
int RunProgram(int argc, char** argv, const std::string& description, const std::vector<ValueOption>& ownOptions,
               const std::function<int(const LaunchOptions&)>& program);

}  // namespace tessaro
