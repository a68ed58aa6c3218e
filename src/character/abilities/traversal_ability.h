#pragma once

#include "character/abilities/moving_ability.h"
#include "character/pose_blend.h"
#include "character/probe.h"

namespace character {

/// An ability that feels for the level's geometry, and carries the body over it.
class TraversalAbility : public MovingAbility {
 protected:
  /// The share of its animation after which a move is over.
  static constexpr float kFinished = 0.95f;

  void OnCreate() override {
    MovingAbility::OnCreate();
    _debug = Object().Get<CastDebug>();
  }

  Probe ProbeOn(engine::LayerMask layers, engine::Triggers triggers = engine::Triggers::Include) const {
    return {_debug, {layers, triggers}};
  }

  /// The character's capsule, were its feet at that point.
  engine::Shape BodyAt(engine::Vec3 feet) const {
    return CapsuleAbove(feet, 0, _capsule->GetCapsuleHeight(), _capsule->GetCapsuleRadius());
  }

  void PlaceBody(const engine::Pose& pose) {
    _mover->SetPosition(pose.position);
    Object().SetRotation(pose.rotation);
  }

  /// Gives the body back to gravity and collisions.
  void ReleaseBody() {
    _mover->StopRootMotion();
    _mover->EnableGravity();
    _capsule->EnableCollision();
  }

 private:
  engine::Ref<CastDebug> _debug;
};

}  // namespace character
