#pragma once

#include "character/ability_scheduler.h"
#include "character/climbing/climb_ability.h"

namespace character {

/// Makes the jump input hop while the character hangs from a ledge. Without it, that input does nothing there.
class LedgeJumpInput : public engine::Component {
 protected:
  void OnCreate() override {
    scheduler_ = Object().Get<AbilityScheduler>();
    climb_ = Object().Get<ClimbAbility>();
    // After the ability's step, so that the rest of that step does not take hold of the old ledge again.
    scheduler_->OnUpdatedAbilities.Add(this, &LedgeJumpInput::PassOnJump);
  }

 private:
  void PassOnJump() {
    if (scheduler_->characterActions.jump && climb_->IsHanging()) climb_->Jump();
  }

  engine::Ref<AbilityScheduler> scheduler_;
  engine::Ref<ClimbAbility> climb_;
};

}  // namespace character
