#pragma once

#include <iterator>

namespace tessaro {

struct ArrayExtensions {
  /// The element at `index`, counting round and round the array. A default value when the array is empty.
  template <class Array>
  static typename Array::value_type GetWrapped(const Array& array, int index) {
    const auto length = std::ssize(array);
    if (length == 0) return {};
    return array[(index % length + length) % length];
  }
};

}  // namespace tessaro
