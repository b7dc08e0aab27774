#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace tessaro {

/// Keeps objects for reuse, last in first out. They stay owned by whatever the factory gave them to.
template <class T>
class ObjectPool {
 public:
  using Factory = std::function<T&()>;

  explicit ObjectPool(Factory factory) : _factory(std::move(factory)) {}

  T& Get() {
    if (_free.empty()) return _factory();
    T& object = *_free.back();
    _free.pop_back();
    return object;
  }

  void Push(T& object) { _free.push_back(&object); }

 private:
  Factory _factory;
  std::vector<T*> _free;
};

}  // namespace tessaro
