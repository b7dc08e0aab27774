#pragma once

#include <concepts>

#include "ecs/core/component.h"

namespace tessaro {

/// Which components an entity must have, and must lack, to be in a group.
struct Selection {
  ComponentMask All;
  ComponentMask Any;
  ComponentMask None;

  static Selection Of(int index);

  bool Matches(const ComponentMask& components) const;
  ComponentMask Mentioned() const;
  bool operator==(const Selection&) const = default;
};

/// The changes of a group that a collector takes. Replacing a component counts as both.
enum class GroupEvent { Added, Removed, AddedOrRemoved };

/// What a reactive system reacts to.
template <class TypedEntity>
struct Trigger {
  Selection Group;
  GroupEvent Event = GroupEvent::Added;
};

/// Selects entities of one context by their components.
template <class TypedEntity>
class Matcher {
 public:
  Matcher() = default;
  explicit Matcher(const Selection& selection) : _selection(selection) {}

  /// Each of these narrows a copy of this matcher by the components of the given ones.
  Matcher AllOf(std::same_as<Matcher> auto... others) const { return With(&Selection::All, others...); }
  Matcher AnyOf(std::same_as<Matcher> auto... others) const { return With(&Selection::Any, others...); }
  Matcher NoneOf(std::same_as<Matcher> auto... others) const { return With(&Selection::None, others...); }

  Trigger<TypedEntity> Added() const { return {_selection, GroupEvent::Added}; }
  Trigger<TypedEntity> Removed() const { return {_selection, GroupEvent::Removed}; }
  Trigger<TypedEntity> AddedOrRemoved() const { return {_selection, GroupEvent::AddedOrRemoved}; }

  const Selection& selection() const { return _selection; }
  bool operator==(const Matcher&) const = default;

 private:
  Matcher With(ComponentMask Selection::*part, const auto&... others) const {
    Matcher result = *this;
    ((result._selection.*part |= others._selection.Mentioned()), ...);
    return result;
  }

  Selection _selection;
};

/// Base of a context's list of matchers: the ways to combine them.
template <class TypedEntity>
struct MatcherSet {
  static Matcher<TypedEntity> AllOf(auto... matchers) { return Matcher<TypedEntity>().AllOf(matchers...); }
  static Matcher<TypedEntity> AnyOf(auto... matchers) { return Matcher<TypedEntity>().AnyOf(matchers...); }
};

}  // namespace tessaro
