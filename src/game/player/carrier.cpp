/*
 * Keeps the arm animation, the held brainrot and the carrying flag in step when something is
 * lifted or let go.
 */
#include "game/player/carrier.h"

#include "game/brainrots/brainrot_control.h"

namespace game {
namespace {

constexpr int kArmsLayer = 1;

}  // namespace

void Carrier::OnCreate() {
  mover = Object().Get<character::IMover>();
  animator = Object().Get<engine::Animator>();
}

void Carrier::Lift(BrainrotControl& brainrot, engine::SceneObject* hand) {
  animator->SetLayerWeight(kArmsLayer, 1);
  animator->Play("Carry", kArmsLayer);
  inHand_ = brainrot;
  IsCarry = true;
  brainrot.PutInHand(hand);
}

// Clears the carrier's side alone; the brainrot is not told or moved.
void Carrier::StopCarry() {
  animator->SetLayerWeight(kArmsLayer, 0);
  inHand_ = nullptr;
  IsCarry = false;
}

}  // namespace game
