/*
 * Adds drop, attack and hit to the shared player inputs; each override also calls the base, so the
 * common buttons keep working.
 */
#include "character/controllers/halv_player_controller.h"

#include "character/controllers/input_messages.h"

namespace character {
namespace {

constexpr int kArmsLayer = 1;

}  // namespace

void HalvPlayerController::ResetActions() {
  PlayerController::ResetActions();
  Drop = Attack = Hit = false;
}

void HalvPlayerController::OnHit() {
  Hit = true;
  // Written straight into the scheduler's record, since CopyActions passes on only drop and
  // attack.
  _scheduler->characterActions.hit = true;
}

void HalvPlayerController::SetCarrying(bool carrying) {
  // The animation needs an animator, but the carry state is recorded without one too.
  if (auto* animator = Object().Get<engine::Animator>()) animator->Play(carrying ? "Carry" : "Locomotion", kArmsLayer);
  _scheduler->characterActions.IsCarry = carrying;
}

bool* HalvPlayerController::ButtonField(std::string_view message) {
  if (message == messages::kDrop) return &Drop;
  if (message == messages::kAttack) return &Attack;
  // Names not known here are left to the base class.
  return PlayerController::ButtonField(message);
}

void HalvPlayerController::CopyActions(CharacterActions& actions) const {
  PlayerController::CopyActions(actions);
  actions.drop = Drop;
  actions.attack = Attack;
}

}  // namespace character
