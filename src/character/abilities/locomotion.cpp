/*
 * Looks up the upgrade bonus once at creation; without one, the bonus is 0.
 */
#include "character/abilities/locomotion.h"

namespace character {

void Locomotion::OnCreate() {
  GroundMovement::OnCreate();
  upgrade = Object().Get<IMovementBonus>();
}

}  // namespace character
