/*
 * Offers the player what can be done with a brainrot and carries it out. `GetTypeInteract` derives
 * the action from the brainrot's state, and both the prompt and `Interact` go by it, so they
 * agree. Catching and selling happen at once, while stealing and taking a reward wait for an
 * advertisement and are checked again after it. The brainrot then goes to the taker through
 * `ICarry::OnCarry`.
 */
#include "game/brainrots/brainrot_interactor.h"

#include "foundation/audio/master_audio.h"
#include "game/ads/show_ads_manager.h"
#include "game/bases/warehouse_control.h"
#include "game/brainrots/brainrot_control.h"
#include "game/labels.h"
#include "game/player/player_control.h"
#include "game/player/tutorial_step.h"
#include "game/tracking/master_tracking.h"
#include "widgets/toast/toast_ui_script.h"

namespace game {
namespace {

using foundation::MasterAudio;
using foundation::SaveDataManager;
using foundation::SFXType;
using widgets::ToastUIScript;

/// The interactor's hands, if they are free and the base has room; otherwise null, with a toast that says why.
ICarry* FreeCarrier(engine::SceneObject& interactor) {
  auto* carrier = interactor.Get<ICarry>();
  // Something that cannot carry at all is turned away without a toast.
  if (!carrier) return nullptr;
  if (carrier->GetCarry()) {
    ToastUIScript::ShowToast("You already have a brainrot!");
    return nullptr;
  }
  if (SaveDataManager::Global->GetWarehouse().IsFull()) {
    ToastUIScript::ShowToast("Your warehouse is full!");
    return nullptr;
  }
  return carrier;
}

}  // namespace

void BrainrotInteractor::OnCreate() {
  if (!brainrotControl) brainrotControl = Object().GetInParent<BrainrotControl>();
}

InteractUIType BrainrotInteractor::GetTypeInteract() const {
  switch (brainrotControl->GetState()) {
    case BrainrotState::World:
      return InteractUIType::Catch;
    case BrainrotState::Base:
      // Relies on the slot being set throughout the Base state: `PutToBase` sets it before
      // entering, and `PutInHand` clears it only after leaving.
      return brainrotControl->warehouseSlot->WarehouseControl().IsPlayerBase() ? InteractUIType::Sell
                                                                               : InteractUIType::Steal;
    case BrainrotState::Reward:
      return InteractUIType::Reward;
    default:
      return InteractUIType::None;
  }
}

std::string_view BrainrotInteractor::GetPrompt() {
  switch (GetTypeInteract()) {
    case InteractUIType::Catch:
      return "Press [E] to Take";
    case InteractUIType::Sell:
      // The text is built again only when the income differs from the last one shown. Going from
      // 200 to 500, `exchange` returns 200 and the text is rebuilt; on the next call it returns
      // 500 and the text is reused. It is kept in a member because the caller gets only a view of
      // it.
      if (const int64_t income = brainrotControl->brainrotSo->income;
          std::exchange(sellPromptIncome_, income) != income) {
        sellPrompt_ = "Press [E] to Sell $" + ShortMoney(income);
      }
      return sellPrompt_;
    case InteractUIType::Steal:
      return "Press [E] to see <color=red>Ads</color> to Steal";
    case InteractUIType::Reward:
      return "Press [E] to see <color=red>Ads</color> to Take";
    default:
      return prompt;
  }
}

void BrainrotInteractor::Interact(engine::SceneObject& interactor) {
  switch (GetTypeInteract()) {
    case InteractUIType::Catch:
      if (ICarry* carrier = FreeCarrier(interactor)) Take(*carrier);
      return;
    case InteractUIType::Sell:
      return Sell();
    case InteractUIType::Steal:
      return OfferForAdvertisement("steal_brainrot", interactor, &BrainrotInteractor::Steal);
    case InteractUIType::Reward:
      return OfferForAdvertisement("Brainrot Reward", interactor, &BrainrotInteractor::TakeReward);
    default:
      return;
  }
}

void BrainrotInteractor::Take(ICarry& carrier) {
  const catalog::BrainrotSO& data = *brainrotControl->brainrotSo;
  MasterAudio::Global->PlaySFX(SFXType::PickBrainrot);
  MasterTracking::Global().CatchBrainrot(data.displayName);
  MasterTracking::Global().CatchRarity(catalog::NameOf(data.rarity));
  carrier.OnCarry(*brainrotControl);
  // Only a catch made during the Take step moves the tutorial on; later ones leave it alone.
  if (CurrentTutorialStep() != TutorialStep::Take) return;
  MasterTracking::Global().Tutorial("catchbrainrot");
  SaveDataManager::Global->NextStepTutorial();
}

void BrainrotInteractor::Sell() {
  MasterTracking::Global().SellBrainrot(catalog::NameOf(brainrotControl->brainrotSo->rarity));
  MasterAudio::Global->PlaySFX(SFXType::SellBrainrot);
  ToastUIScript::ShowToast("Sell Success!");
  // Comes last, after the tracking has read the rarity from the brainrot.
  brainrotControl->warehouseSlot->SellBrainrotAt();
}

void BrainrotInteractor::OfferForAdvertisement(const std::string& placement, engine::SceneObject& interactor,
                                               Grant grant) {
  // Checked before the advertisement, so that nobody watches one with full hands or a full
  // warehouse.
  if (!FreeCarrier(interactor)) return;
  const auto onReward = [this, grant, stay = brainrotControl->Stay(),
                         taker = engine::Ref<engine::SceneObject>(interactor)] {
    // Much can change while the advertisement runs. If the stay was 7 at the offer and the
    // brainrot has since changed state or gone back to the pool, the numbers differ and nothing is
    // granted. The same goes for a taker that is gone or has been hit.
    if (stay != brainrotControl->Stay() || !taker || IsHitPlayer(*taker)) return;
    // Hands and warehouse may have filled up in the meantime, so they are checked again, with the
    // same toasts.
    if (ICarry* carrier = FreeCarrier(*taker)) (this->*grant)(*carrier);
  };
  ShowADSManager::Instance->ShowReward(placement, {this, onReward});
}

void BrainrotInteractor::Steal(ICarry& carrier) {
  MasterTracking::Global().StealBrainrot(brainrotControl->brainrotSo->displayName);
  ToastUIScript::ShowToast("Steal Success!");
  // The slot is not told here; that is the job of `PutInHand`.
  carrier.OnCarry(*brainrotControl);
}

void BrainrotInteractor::TakeReward(ICarry& carrier) {
  MasterAudio::Global->PlaySFX(SFXType::PickBrainrot);
  MasterTracking::Global().GetBrainrotReward(brainrotControl->brainrotSo->displayName);
  carrier.OnCarry(*brainrotControl);
}

}  // namespace game
