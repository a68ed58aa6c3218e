/*
 * Leads a pooled brainrot through its lives, from `Setup` through the states World, Carry, Base
 * and Reward to `OnDisable`. `EnterState` makes every change of state, and the state objects do
 * the work that belongs to each. `stay_` goes up with each change and each switching off, so that
 * callbacks from an earlier stay can be told apart. The links to a slot or a stand are set and
 * dropped together with the state that needs them.
 */
#include "game/brainrots/brainrot_control.h"

#include "engine/animation/animator.h"
#include "engine/graphics/renderer.h"
#include "foundation/pools/object_pool_extensions.h"
#include "foundation/timers/time_manager.h"
#include "foundation/tools/game_logger.h"
#include "game/bases/warehouse_slot.h"
#include "game/brainrots/brainrot_infor_tag.h"
#include "game/brainrots/brainrot_interactor.h"
#include "game/brainrots/brainrot_list_manager.h"
#include "game/brainrots/brainrot_reward.h"
#include "game/panels/success_ui.h"
#include "widgets/master_ui.h"

namespace game {

using foundation::ObjectPoolExtensions;

BrainrotControl& SpawnBrainrotObject(const engine::Prefab& prefab, const catalog::BrainrotSO& definition,
                                     const engine::Pose& pose) {
  auto& brainrot = ObjectPoolExtensions::Spawn<BrainrotControl>(prefab, pose.position, pose.rotation);
  brainrot.Setup(definition);
  return brainrot;
}

void BrainrotControl::Setup(const catalog::BrainrotSO& brainrotSO) {
  brainrotSo = &brainrotSO;
  timerToDisableRemain = timerToDisable;
  // Not `SetState`: a reused container still has the state in which its last life ended, and if
  // that was World, `SetState` would skip `OnEnter`. The definition and the time left are set
  // before, so that `OnEnter` finds those of the new life.
  EnterState(BrainrotState::World);
  brainrotTag->SetData(brainrotSO);
  SpawnModel(brainrotSO);
}

void BrainrotControl::SetState(BrainrotState newState) {
  if (!currentState || currentState->Type() != newState) EnterState(newState);
}

void BrainrotControl::EnterState(BrainrotState newState) {
  // Raised first, so that callbacks of the old stay are already out of date while `OnExit` and
  // `OnEnter` run.
  ++stay_;
  brainrotInteractor->Object().SetActive(newState != BrainrotState::Carry);
  if (currentState) currentState->OnExit(*this);
  currentState = &IBrainrotState::Of(newState);
  currentState->OnEnter(*this);
}

void BrainrotControl::OnFrame() {
  if (currentState) currentState->Tick(*this);
}

void BrainrotControl::OnDisable() {
  ++stay_;
  if (BrainrotListManager::Instance) BrainrotListManager::Instance->Unregister(this);
  RecycleModel();
  DisableCountdown();
}

void BrainrotControl::PutInHand(engine::SceneObject* handTransform) {
  // The state must be read before it becomes Carry below. The link is dropped in any case, but the
  // stand is told only if the brainrot was really on it.
  if (const auto stand = std::exchange(brainrotReward, nullptr); stand && GetState() == BrainrotState::Reward) {
    stand->RemoveBrainrot();
  }
  SetState(BrainrotState::Carry);
  SetTransformBrainrot(handTransform, true);
  // The slot hears of it last, when the brainrot is already in the hand and no longer points to
  // the slot.
  if (const auto slot = std::exchange(warehouseSlot, nullptr)) slot->StealBrainrotAt();
}

void BrainrotControl::PutToBase(WarehouseSlot& slot, bool isShowSuccessUI) {
  if (isShowSuccessUI) ShowSuccessUIFirst();
  // Set before the state changes, because a brainrot in the Base state is expected to have a slot.
  warehouseSlot = slot;
  SetState(BrainrotState::Base);
}

void BrainrotControl::DropToWorld() {
  SetState(BrainrotState::World);
  Unequip();
}

void BrainrotControl::ShowSuccessUIFirst() {
  // The flag is not reset by `Setup`, so a reused container does not show the panel a second time.
  if (std::exchange(isFirstPutToBase, true)) return;
  const engine::Ref<SuccessUI> panel = widgets::MasterUI::Global->Get<SuccessUI>();
  widgets::MasterUI::Global->Show<SuccessUI>();
  if (!brainrotSo) return foundation::GameLogger::LogError("Brainrot data null");
  panel->Setup(*brainrotSo);
}

void BrainrotControl::SetTransformBrainrot(engine::SceneObject* targetTransform, bool isSetParent) {
  if (!targetTransform) return;
  if (!isSetParent) return Object().SetPose(targetTransform->WorldPose());
  Object().SetParent(targetTransform);
  Object().SetLocalPose({});
}

void BrainrotControl::SpawnModel(const catalog::BrainrotSO& so) {
  RecycleModel();
  currentModel = ObjectPoolExtensions::Spawn(so.prefab, model->Position(), model->Rotation());
  currentModel->SetParent(model.Get());
  UpdateTagPosition();
}

void BrainrotControl::RecycleModel() {
  // Clearing the reference while taking it keeps a model from going back to the pool twice, as
  // both `OnDisable` and the next `SpawnModel` call this.
  if (const auto held = std::exchange(currentModel, nullptr)) ObjectPoolExtensions::Recycle(*held);
}

void BrainrotControl::UpdateTagPosition() {
  if (!currentModel || !brainrotTag) return;
  const auto renderers = currentModel->GetAllInChildren<engine::Renderer>();
  if (renderers.empty()) return;
  // Starts from a real box, since an empty one at the origin would be merged into the result. If
  // the highest box ends at y 2.5 and the offset is 1, the tag goes to y 3.5.
  engine::Bounds bounds = renderers.front()->WorldBounds();
  for (const engine::Renderer* renderer : renderers) bounds = bounds.Merged(renderer->WorldBounds());
  brainrotTag->Object().SetPosition({bounds.Centre().x, bounds.max.y + offsetYTag, bounds.Centre().z});
}

void BrainrotControl::RemoveAnimatorController(engine::SceneObject& obj) {
  if (auto* animator = obj.GetInChildren<engine::Animator>()) {
    animator->SetController(nullptr);
    animator->SetEnabled(false);
  }
}

void BrainrotControl::StartLifeCountdown(int duration) {
  brainrotTag->SetActiveTimeZone();
  // Cancelling does not take back a callback that is already queued.
  const auto onTick = [this, stay = stay_](int timeLeft) {
    if (stay == stay_) UpdateTimeRemain(timeLeft);
  };
  // `stay` is a copy from the start of the countdown. If that was 4 and the brainrot has since
  // been picked up, `stay_` is at least 5 and the callback does nothing; without the check it
  // could recycle a brainrot out of someone's hand.
  const auto onComplete = [this, stay = stay_] {
    if (stay == stay_) OnCompleteCountdown();
  };
  cancellationToken = foundation::TimeManager::Global->StartCountdown(*this, duration, onTick, onComplete);
}

void BrainrotControl::UpdateTimeRemain(int timeLeft) {
  // Remembered so that a later countdown can go on from here.
  timerToDisableRemain = timeLeft;
  brainrotTag->UpdateTime(timeLeft);
}

void BrainrotControl::OnCompleteCountdown() {
  DisableCountdown();
  ObjectPoolExtensions::Recycle(*this);
}

void BrainrotControl::DisableCountdown() {
  brainrotTag->ClearTime();
  cancellationToken.Cancel();
}

}  // namespace game
