#pragma once

namespace tessaro {

/// What a list of systems runs. Derive from `System` or `ReactiveSystem`.
class ISystem {
 public:
  ISystem() = default;
  ISystem(const ISystem&) = delete;
  ISystem& operator=(const ISystem&) = delete;
  virtual ~ISystem() = default;

  virtual void Initialize() {}
  /// The system's turn in the first half of a pass.
  virtual void Update() = 0;
  /// Its turn in the second half, after every system has executed.
  virtual void Cleanup() {}
  virtual void TearDown() {}
};

/// A system that overrides whichever steps it needs. `Execute` runs in every pass.
class System : public ISystem {
 public:
  virtual void Execute() {}

  void Update() final { Execute(); }
};

}  // namespace tessaro
