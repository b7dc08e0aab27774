#pragma once

#include <utility>
#include <vector>

#include "app/random/random_service.h"

namespace tessaro {

/// Random choices, drawn from the application's source.
struct ListExtensions {
  /// The list must not be empty.
  template <class T>
  static T Random(const std::vector<T>& list) {
    return RandomService::App().Element(list);
  }

  template <class T>
  static void Shuffle(std::vector<T>& list) {
    for (int left = static_cast<int>(list.size()); left > 1; --left) {
      std::swap(list[RandomService::App().Int(left)], list[left - 1]);
    }
  }
};

}  // namespace tessaro
