#pragma once

namespace game {

class BrainrotControl;

enum class BrainrotState { World, Carry, Base, Reward };

/// What happens when a brainrot enters, leaves and stays in one state. States have no fields.
class IBrainrotState {
 public:
  virtual ~IBrainrotState() = default;

  static const IBrainrotState& Of(BrainrotState type);

  virtual BrainrotState Type() const = 0;
  virtual void OnEnter(BrainrotControl& /*brainrot*/) const {}
  virtual void OnExit(BrainrotControl& /*brainrot*/) const {}
  virtual void Tick(BrainrotControl& /*brainrot*/) const {}
};

/// Lying about: the only state in which a brainrot ages.
class BrainrotWorldState : public IBrainrotState {
 public:
  BrainrotState Type() const override { return BrainrotState::World; }
  void OnEnter(BrainrotControl& brainrot) const override;
  void OnExit(BrainrotControl& brainrot) const override;
};

class BrainrotCarryState : public IBrainrotState {
 public:
  BrainrotState Type() const override { return BrainrotState::Carry; }
};

class BrainrotBaseState : public IBrainrotState {
 public:
  BrainrotState Type() const override { return BrainrotState::Base; }
  void OnEnter(BrainrotControl& brainrot) const override;
};

class BrainrotRewardState : public IBrainrotState {
 public:
  BrainrotState Type() const override { return BrainrotState::Reward; }
};

}  // namespace game
