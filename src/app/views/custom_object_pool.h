#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "ecs/support/object_pool.h"

namespace tessaro {

/// A pool for the items of a list inside a view. It knows what it has handed out, and can take it all back.
template <class T>
class CustomObjectPool {
 public:
  /// Told of each object that is handed out (true) or returned (false).
  using ResetMethod = std::function<void(T&, bool isTaken)>;

  explicit CustomObjectPool(typename ObjectPool<T>::Factory factory, ResetMethod resetMethod = nullptr)
      : _pool(std::move(factory)), _resetMethod(std::move(resetMethod)) {}

  T& Get() {
    T& object = _pool.Get();
    if (_resetMethod) _resetMethod(object, true);
    _objects.push_back(&object);
    return object;
  }

  /// Does nothing for an object that is not out.
  void Push(T& object) {
    if (std::erase(_objects, &object) > 0) Return(object);
  }

  /// Afterwards they come out again in the order in which they did before.
  void PushAll() {
    while (!_objects.empty()) {
      T& newest = *_objects.back();
      _objects.pop_back();
      Return(newest);
    }
  }

 private:
  void Return(T& object) {
    _pool.Push(object);
    if (_resetMethod) _resetMethod(object, false);
  }

  ObjectPool<T> _pool;
  ResetMethod _resetMethod;
  std::vector<T*> _objects;
};

}  // namespace tessaro
