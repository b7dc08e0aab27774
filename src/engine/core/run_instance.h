#pragma once

#include <stdexcept>

namespace tessaro {

/// Base of a class of which a run has one. `T::Instance()` finds it while it lives, and nothing is left once it is
/// gone.
template <class T>
class RunInstance {
 public:
  RunInstance(const RunInstance&) = delete;
  RunInstance& operator=(const RunInstance&) = delete;

  static T& Instance() {
    if (_instance == nullptr) throw std::logic_error("A service was used outside its run");
    return static_cast<T&>(*_instance);
  }

 protected:
  RunInstance() {
    if (_instance != nullptr) throw std::logic_error("A service was created twice in one run");
    _instance = this;
  }
  ~RunInstance() { _instance = nullptr; }

 private:
  static inline RunInstance* _instance = nullptr;
};

}  // namespace tessaro
