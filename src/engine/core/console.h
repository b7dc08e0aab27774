#pragma once

#include <exception>
#include <string>
#include <string_view>

#include "engine/core/run_instance.h"

namespace tessaro {

/// The run's log on standard error, and its record of the errors that callbacks have raised.
class Console : public RunInstance<Console> {
 public:
  /// May be called from any thread, and outside a run.
  static void WriteLine(std::string_view line);

  /// Runs a callback. What it throws is reported and the game carries on.
  template <class Callback>
  static void Guard(Callback&& callback) {
    try {
      callback();
    } catch (const std::exception& error) {
      Instance().ReportError(error.what());
    }
  }

  void ReportError(std::string_view message);
  int ErrorCount() const { return _errorCount; }
  const std::string& LastError() const { return _lastError; }

 private:
  int _errorCount = 0;
  std::string _lastError;
};

}  // namespace tessaro
