#pragma once

#include "catalog/item_so.h"
#include "game/brainrots/brainrot_states.h"

namespace game {

class BrainrotInforTag;
class BrainrotInteractor;
class BrainrotReward;
class WarehouseSlot;

/// One brainrot in the scene: a pooled container that shows a definition's model and tag. Every life starts with
/// `Setup`.
class BrainrotControl : public engine::Component {
 public:
  engine::Ref<engine::SceneObject> model;  ///< The parent of the definition's model.
  engine::Ref<BrainrotInforTag> brainrotTag;
  engine::Ref<BrainrotInteractor> brainrotInteractor;  ///< Its object is switched off while the brainrot is carried.
  float offsetYTag = 1;                                ///< From the top of the model to the tag.
  int timerToDisable = 60;                             ///< Seconds that a life in the world lasts.

  const catalog::BrainrotSO* brainrotSo = nullptr;
  int timerToDisableRemain = 60;               ///< As last shown; a dropped brainrot goes on from here.
  engine::Ref<WarehouseSlot> warehouseSlot;    ///< Only while in a slot.
  engine::Ref<BrainrotReward> brainrotReward;  ///< Only while on the reward stand.

  void Setup(const catalog::BrainrotSO& brainrotSO);
  void SetState(BrainrotState newState);
  /// `World` before the first life.
  BrainrotState GetState() const { return currentState ? currentState->Type() : BrainrotState::World; }
  /// Changes with every change of state and every return to the pool: a delayed step can tell that it is too late.
  uint32_t Stay() const { return stay_; }

  /// Frees the slot or the stand that held it.
  void PutInHand(engine::SceneObject* handTransform);
  void PutToBase(WarehouseSlot& slot, bool isShowSuccessUI);
  void DropToWorld();
  /// Once for each pooled object, whatever its life.
  void ShowSuccessUIFirst();

  /// Becomes a child of the target, or else only takes its pose. Does nothing for null.
  void SetTransformBrainrot(engine::SceneObject* targetTransform, bool isSetParent);
  void SetBrainrotReward(engine::Ref<BrainrotReward> reward) { brainrotReward = reward; }
  void Unequip() { Object().SetParent(nullptr); }

  void SpawnModel(const catalog::BrainrotSO& so);
  void RecycleModel();
  void UpdateTagPosition();
  static void RemoveAnimatorController(engine::SceneObject& obj);

  void StartLifeCountdown(int duration);
  void UpdateTimeRemain(int timeLeft);
  void OnCompleteCountdown();
  void DisableCountdown();

 protected:
  void OnFrame() override;
  void OnDisable() override;

 private:
  void EnterState(BrainrotState newState);

  const IBrainrotState* currentState = nullptr;
  engine::Ref<engine::SceneObject> currentModel;
  engine::TaskHandle cancellationToken;
  bool isFirstPutToBase = false;
  uint32_t stay_ = 0;
};

/// Takes a container from the pool of `prefab` and starts a life in it.
BrainrotControl& SpawnBrainrotObject(const engine::Prefab& prefab, const catalog::BrainrotSO& definition,
                                     const engine::Pose& pose);

}  // namespace game
