/*
 * Runs the entry and exit actions of the states through shared objects, which can serve every
 * brainrot because each call receives the brainrot it acts on.
 */
#include "game/brainrots/brainrot_states.h"

#include <array>

#include "game/bases/warehouse_slot.h"
#include "game/brainrots/brainrot_list_manager.h"

namespace game {

const IBrainrotState& IBrainrotState::Of(BrainrotState type) {
  static const BrainrotWorldState world;
  static const BrainrotCarryState carry;
  static const BrainrotBaseState base;
  static const BrainrotRewardState reward;
  // The order must match the BrainrotState enum, whose value is the index.
  static const std::array<const IBrainrotState*, 4> states{&world, &carry, &base, &reward};
  return *states.at(static_cast<size_t>(type));
}

void BrainrotWorldState::OnEnter(BrainrotControl& brainrot) const {
  brainrot.StartLifeCountdown(brainrot.timerToDisableRemain);
}

void BrainrotWorldState::OnExit(BrainrotControl& brainrot) const {
  BrainrotListManager::Instance->Unregister(&brainrot);
  brainrot.DisableCountdown();
}

void BrainrotBaseState::OnEnter(BrainrotControl& brainrot) const {
  // The slot is used at once, so warehouseSlot must be set before the change to Base.
  brainrot.SetTransformBrainrot(&brainrot.warehouseSlot->BRPosition(), true);
}

}  // namespace game
