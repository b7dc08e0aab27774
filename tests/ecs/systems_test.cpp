/*
 * Checks in which order a list of systems runs its steps, what becomes of one added during a pass,
 * and where errors go. The probes of a test append to one shared string, so a single comparison
 * shows both order and completeness.
 */
#include "ecs/systems/systems.h"

#include <gmock/gmock.h>

#include "ecs/systems/system_errors.h"

namespace tessaro {
namespace {

using testing::ElementsAre;

/// Writes down its steps, and may do something more when it executes.
class Probe : public System {
 public:
  Probe(
      std::string& trace, char name, std::function<void()> action = [] {})
      : _trace(trace), _name(name), _action(std::move(action)) {}

  void Initialize() override { Note('i'); }
  void Execute() override {
    Note('e');
    _action();
  }
  void Cleanup() override { Note('c'); }
  void TearDown() override { Note('t'); }

 private:
  // Appends three characters, so step 'i' of probe 'A' leaves "iA ".
  void Note(char step) { _trace += {step, _name, ' '}; }

  // The string must outlive the probe, so the tests declare it before the list of systems.
  std::string& _trace;
  char _name;
  std::function<void()> _action;
};

TEST(Systems, EachStepRunsInOrderWithNestedListsInPlace) {
  std::string trace;
  Systems systems;
  systems.Add<Probe>(trace, 'A');
  Systems& nested = systems.Add<Systems>();
  systems.Add<Probe>(trace, 'C');
  // B is added last, yet it must run between A and C, where its list stands.
  nested.Add<Probe>(trace, 'B');

  systems.Initialize();
  systems.Execute();
  systems.Cleanup();
  systems.TearDown();

  EXPECT_EQ(trace, "iA iB iC eA eB eC cA cB cC tA tB tC ");
}

TEST(Systems, AMemberAddedDuringAPassRunsInItWithoutBeingInitialised) {
  std::string trace;
  Systems systems;
  systems.Add<Probe>(trace, 'A', [&] { systems.Add<Probe>(trace, 'B'); });

  systems.Execute();

  // There is no "iB": the late member executes in the same pass, but its Initialize is not caught
  // up.
  EXPECT_EQ(trace, "eA eB ");
}

TEST(Systems, AnErrorGoesToTheHandlerAndThePassCarriesOn) {
  std::string trace;
  Systems systems;
  systems.Add<Systems>().Add<Probe>(trace, 'A', [] { throw std::runtime_error("broken"); });
  systems.Add<Probe>(trace, 'B');
  std::vector<std::string> errors;

  {
    const SystemErrorHandler handler([&](std::string_view error) { errors.emplace_back(error); });
    systems.Execute();
  }

  EXPECT_EQ(trace, "eA eB ");
  EXPECT_THAT(errors, ElementsAre("broken"));
  // The handler's scope has ended, so the same failure must now reach the caller.
  EXPECT_THROW(systems.Execute(), std::runtime_error) << "with nobody to tell, an error must not vanish";
}

}  // namespace
}  // namespace tessaro
