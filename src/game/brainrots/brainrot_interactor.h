#pragma once

#include "game/player/interactable_base.h"

namespace game {

/// What the player can do with a brainrot: take it, sell it at home, or get it from a rival or the reward stand after
/// an advertisement.
class BrainrotInteractor : public InteractableBase {
 public:
  engine::Ref<BrainrotControl> brainrotControl;  ///< Found above this object when left empty.

  InteractUIType GetTypeInteract() const override;
  std::string_view GetPrompt() override;
  void Interact(engine::SceneObject& interactor) override;

 protected:
  void OnCreate() override;

 private:
  using Grant = void (BrainrotInteractor::*)(ICarry& carrier);

  void Take(ICarry& carrier);
  void Sell();
  void Steal(ICarry& carrier);
  void TakeReward(ICarry& carrier);
  /// Grants it after the advertisement, if it is still on offer and the player can still take it.
  void OfferForAdvertisement(const std::string& placement, engine::SceneObject& interactor, Grant grant);

  std::string sellPrompt_;
  int64_t sellPromptIncome_ = -1;
};

}  // namespace game
