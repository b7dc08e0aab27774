#include "ecs/systems/systems.h"

#include "ecs/systems/system_errors.h"

namespace tessaro {

Systems::~Systems() {
  // Last first, as with the members of a class: a later system may rely on an earlier one.
  while (!_members.empty()) _members.pop_back();
}

void Systems::Initialize() { RunStep(&ISystem::Initialize); }
void Systems::Execute() { RunStep(&ISystem::Update); }
void Systems::Cleanup() { RunStep(&ISystem::Cleanup); }
void Systems::TearDown() { RunStep(&ISystem::TearDown); }

void Systems::Adopt(ISystem* member) { _members.push_back(std::unique_ptr<ISystem>(member)); }

void Systems::RunStep(void (ISystem::*step)()) {
  // By index, because a member may add to the list.
  for (std::size_t index = 0; index < _members.size(); ++index) {
    RunGuarded([&] { (*_members[index].*step)(); });
  }
}

}  // namespace tessaro
