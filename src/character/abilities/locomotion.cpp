#include "character/abilities/locomotion.h"

#include "character/camera/view.h"

namespace character {

void Locomotion::OnCreate() {
  GroundMovement::OnCreate();
  upgrade = Object().Get<IMovementBonus>();
}

engine::Quat Locomotion::InputFrame() const { return ViewRotation(); }

}  // namespace character
