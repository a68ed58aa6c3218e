/*
 * Chooses what the player can act on and runs the cycle of hit, death and revival. Triggers add
 * and remove interactables, and after each frame the best one becomes `nearest`, which
 * `InteractMobile` acts on. A wave's hit raises `IsWaveHit`, which blocks prompts and further
 * hits. `OnDead` then drops the brainrot and shows the death panel, and the revival event leads to
 * `Respawn`, which lowers the flag.
 */
#include "game/player/player_control.h"

#include "engine/device/input.h"
#include "foundation/audio/master_audio.h"
#include "foundation/save/save_data_manager.h"
#include "foundation/timers/time_manager.h"
#include "game/bases/game_control.h"
#include "game/bases/warehouse_control.h"
#include "game/brainrots/brainrot_control.h"
#include "game/hud/in_game_ui.h"
#include "game/panels/dead_ui.h"
#include "game/player/player_abilities.h"
#include "game/skins/skin_manager.h"
#include "game/tracking/master_tracking.h"
#include "widgets/master_ui.h"

namespace game {
namespace {

using foundation::MasterAudio;
using foundation::Observer;
using foundation::ObserverKey;

constexpr float kHealingTime = 2;

}  // namespace

bool IsHitPlayer(const engine::SceneObject& object) {
  const auto* player = object.Get<PlayerControl>();
  return player && player->IsWaveHit;
}

void PlayerControl::SetupBase(WarehouseControl& warehouseControl) {
  Warehouse = warehouseControl;
  const catalog::SkinData* skin = SkinManager::Instance->GetSkinCurrent();
  warehouseControl.SetupInfo(skin ? skin->sprite : engine::Picture(), "You");
}

void PlayerControl::OnStart() {
  if (playerInput) {
    playerInput->SetEnabled(true);
    playerInput->SetEnabled(false);
  }
  GameControl::Global->SubcribePlayer(Object());
  inGameUI = widgets::MasterUI::Global->Get<InGameUI>();
  Observer::Instance().AddObserver(ObserverKey::RevivePlayerKey, {this, &PlayerControl::Respawn});
}

void PlayerControl::HandleInput() {
  if (engine::Input().WentDown(engine::Key::E)) InteractMobile();
}

void PlayerControl::InteractMobile() {
  if (nearest && !IsWaveHit) nearest->Interact(Object());
}

void PlayerControl::RemoveInteract(IInteractable& interactable) {
  const engine::Ref<IInteractable> leaving = interactable;
  if (const auto found = std::ranges::find(interactablesInRange, leaving); found != interactablesInRange.end()) {
    interactablesInRange.erase(found);
  }
  // Cleared at once, as input may come before the next choice is made after the frame.
  if (nearest == leaving) nearest = nullptr;
  if (interactablesInRange.empty()) ClosePrompt();
}

void PlayerControl::RemoveAllInteract() {
  interactablesInRange.clear();
  ClosePrompt();
}

void PlayerControl::ClosePrompt() {
  nearest = nullptr;
  if (inGameUI) inGameUI->CloseInteractUI();
}

void PlayerControl::OnAfterFrame() {
  // Chosen anew each frame, because distances and `CanInteract` can change without anything
  // entering or leaving.
  nearest = BestInRange();
  if (!nearest) return ClosePrompt();
  inGameUI->PromptInteract(nearest->GetPrompt(), nearest->GetPosition(), nearest->GetTypeInteract());
}

IInteractable* PlayerControl::BestInRange() const {
  if (IsWaveHit) return nullptr;
  const auto rank = [here = Object().Position()](const IInteractable& interactable) {
    // Pairs compare by priority first; the distance is negated so that nearer ranks higher.
    // Priority 1 at 8 units beats priority 0 at 2, and at equal priority -2 beats -5.
    return std::pair(interactable.GetPriority(), -glm::distance(here, interactable.GetPosition()));
  };
  IInteractable* best = nullptr;
  for (const auto& candidate : interactablesInRange) {
    if (!candidate || !candidate->CanInteract(Object())) continue;
    if (!best || rank(*candidate) > rank(*best)) best = candidate.Get();
  }
  return best;
}

void PlayerControl::OnCarry(BrainrotControl& brainrot) {
  // Asked before `Lift`, which hands the brainrot over and may change its state.
  if (brainrot.GetState() == BrainrotState::World) Observer::Instance().Notify(ObserverKey::CarryWorldBrainrot);
  Lift(brainrot, carryObj.Get());
}

void PlayerControl::OnDrop() {
  // Sent even when the hands are empty.
  Observer::Instance().Notify(ObserverKey::StopCarryWorldBrainrot);
  if (!BrInHand()) return;
  // Dropped first, because `StopCarry` empties the reference that `BrInHand` reads.
  BrInHand()->DropToWorld();
  StopCarry();
}

void PlayerControl::StopCarry() {
  Carrier::StopCarry();
  inGameUI->SetButtonDrop(false);
}

void PlayerControl::WaveHit(engine::SceneObject& /*attacker*/, engine::Vec3 force) {
  if (IsWaveHit) return;
  foundation::SaveDataManager::Global->ResetTutorial();
  MasterTracking::Global().Dead(Object().Position().z);
  MasterAudio::Global->PlaySFX(foundation::SFXType::Dead);
  MasterAudio::Global->PlayVibration();
  IsWaveHit = true;
  Mover().Move(force);
  smokeVFx->Play();
  model->SetActive(false);
}

void PlayerControl::OnDead() {
  Mover().StopMovement();
  OnDrop();
  RemoveAllInteract();
  Observer::Instance().Notify(ObserverKey::PlayerDead);
  widgets::MasterUI::Global->Show<DeadUI>();
}

void PlayerControl::Respawn(const Observer::Data& data) {
  RemoveAllInteract();
  model->SetActive(true);
  SetActiveGameObj(healingVFx->Object(), kHealingTime);
  healingVFx->Play();
  IsWaveHit = false;
  // Ends the ability in the same call. Otherwise a new hit before its next update would find it
  // still running, with `isDead` already true, and the player would not die.
  if (auto* hit = Object().Get<PlayerHit>()) hit->EndHit();
  const auto* checkpoint = std::get_if<engine::Ref<engine::SceneObject>>(&data);
  // `get_if` gives null when the data holds another type; that and an empty reference both fall
  // back to the base.
  Mover().SetPosition(checkpoint && *checkpoint ? (*checkpoint)->Position() : Warehouse->SpawnPosition());
}

void PlayerControl::SetActiveGameObj(engine::SceneObject& object, float delay) {
  object.SetActive(true);
  // An earlier timer would switch the object off too soon: shown for 2 s and again 1.5 s later, it
  // would go off after 0.5 s instead of 2.
  cancelToken.Cancel();
  cancelToken = foundation::TimeManager::Global->SetTimeout(object, delay, [&object] { object.SetActive(false); });
}

}  // namespace game
