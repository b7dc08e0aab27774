#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "ecs/systems/system.h"

namespace tessaro {

/// An ordered list of systems, itself a system. Each step runs over the members in the order in which they were added.
class Systems : public System {
 public:
  ~Systems() override;

  /// Constructs a system at the end of the list. One added after `Initialize` is not initialised by the list.
  template <class Member, class... Arguments>
  Member& Add(Arguments&&... arguments) {
    auto* member = new Member(std::forward<Arguments>(arguments)...);
    Adopt(member);
    return *member;
  }

  void Initialize() override;
  void Execute() override;
  void Cleanup() override;
  void TearDown() override;

  const std::vector<std::unique_ptr<ISystem>>& Members() const { return _members; }

 private:
  void Adopt(ISystem* member);
  void RunStep(void (ISystem::*step)());

  std::vector<std::unique_ptr<ISystem>> _members;
};

}  // namespace tessaro
