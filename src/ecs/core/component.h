#pragma once

#include <bitset>
#include <span>
#include <string_view>

namespace tessaro {

inline constexpr int kMaxComponents = 128;

/// A set of component indices of one context.
using ComponentMask = std::bitset<kMaxComponents>;

/// What a context is called, and what its components are called, in index order.
struct ContextInfo {
  std::string_view Name;
  std::span<const std::string_view> ComponentNames;
};

/// One kind of component in one context.
struct ComponentId {
  const ContextInfo* Context = nullptr;
  int Index = 0;

  std::string_view Name() const { return Context->ComponentNames[Index]; }
};

/// The data of a component, whatever its type. A flag has none.
struct StoredComponent {
  virtual ~StoredComponent() = default;
};

template <class Component>
struct Stored final : StoredComponent {
  Component Data;
};

}  // namespace tessaro
