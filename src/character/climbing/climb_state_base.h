#pragma once

#include "engine/animation/animation_id.h"

namespace character {

class ClimbStateContext;

/// 0 while the feet are braced against a wall, 1 while they hang free.
inline constexpr engine::AnimationId kHangWeightParameter = "HangWeight";

/// What a hanging character is doing. It answers the events that concern it, and ignores the rest.
class ClimbStateBase {
 public:
  virtual ~ClimbStateBase() = default;

  /// Comes in every frame in which the ledge is held.
  virtual void Idle(ClimbStateContext& /*context*/) {}
  virtual void ClimbUp(ClimbStateContext& /*context*/) {}
  virtual void Drop(ClimbStateContext& /*context*/) {}
  virtual void Jump(ClimbStateContext& /*context*/) {}
  virtual void CornerOut(ClimbStateContext& /*context*/) {}
  virtual void CornerIn(ClimbStateContext& /*context*/) {}

  /// May switch to another state at once.
  virtual void EnterState(ClimbStateContext& context) = 0;
  virtual void ExitState(ClimbStateContext& context) = 0;

 protected:
  static constexpr float kFade = 0.1f;          ///< Seconds into a state's animation.
  static constexpr float kNearlyPlayed = 0.9f;  ///< The share of a last animation after which the hang ends.
};

}  // namespace character
