#pragma once

#include "character/climbing/climb_drop_state.h"
#include "character/climbing/climb_idle_state.h"
#include "character/climbing/climb_jump_state.h"
#include "character/climbing/climb_up_state.h"
#include "character/climbing/corner_states.h"
#include "engine/animation/animator.h"

namespace character {

class ClimbAbility;
class ClimbIK;

/// The state machine of a hanging character, and what its states know about the character.
class ClimbStateContext {
 public:
  ClimbStateBase* CurrentClimbState = nullptr;  ///< One of those below, from the first hang on.

  ClimbIdleState Idle;
  ClimbUpState ClimbUp;
  ClimbJumpState ClimbJump;
  ClimbDropState ClimbDrop;
  CornerOutState CornerOut;
  CornerInState CornerIn;

  // The ability refreshes these at its start and at the end of each frame of hanging.
  engine::Ref<engine::Animator> animator;
  engine::Ref<engine::SceneObject> transform;
  engine::Ref<engine::SceneObject> grabReference;
  engine::Ref<engine::Collider> currentCollider;
  engine::Hit horizontalHit;
  engine::Hit topHit;
  engine::Vec2 input{0};  ///< x is to the character's right, y towards the wall.
  engine::Ref<ClimbAbility> climb;
  engine::Ref<ClimbIK> ik;

  /// Leaves the current state and enters the new one, even if they are the same.
  void SetState(ClimbStateBase& newState);

  bool FeetBraced() const;
  bool FeetHangFree() const;
  /// From the character to where it would hang.
  engine::Vec3 WayTo(const ClimbablePoint& point) const;
  void ReturnHandsToLedge() const;
  /// The same, once a hop of that duration is well under way.
  void ReturnHandsDuring(float hopDuration) const;
};

}  // namespace character
