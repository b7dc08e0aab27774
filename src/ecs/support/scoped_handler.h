#pragma once

#include <functional>
#include <string_view>
#include <utility>

namespace tessaro {

/// Receives the texts of one `Channel` for as long as it lives. It must be the only one of its channel, or nest.
template <class Channel>
class ScopedHandler {
 public:
  using Handler = std::function<void(std::string_view)>;

  explicit ScopedHandler(Handler handler) : _handler(std::move(handler)), _outer(std::exchange(_current, &_handler)) {}
  ScopedHandler(const ScopedHandler&) = delete;
  ScopedHandler& operator=(const ScopedHandler&) = delete;
  ~ScopedHandler() { _current = _outer; }

  /// Returns false when nobody is there to receive the text.
  static bool Send(std::string_view text) {
    if (_current == nullptr) return false;
    (*_current)(text);
    return true;
  }

 private:
  static inline const Handler* _current = nullptr;

  Handler _handler;
  const Handler* _outer;
};

}  // namespace tessaro
