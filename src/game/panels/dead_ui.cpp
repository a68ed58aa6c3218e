/*
 * Both ways of reviving bring back the heads-up display and notify the same key. The base sends no
 * place with it, while the checkpoint path sends the spawn object, and only after the reward has
 * been granted.
 */
#include "game/panels/dead_ui.h"

#include "foundation/events/observer.h"
#include "game/ads/show_ads_manager.h"
#include "game/bots/simple_checkpoint.h"
#include "game/hud/in_game_ui.h"
#include "game/tracking/master_tracking.h"

namespace game {

using foundation::Observer;
using foundation::ObserverKey;

void DeadUI::RevivePlayer() {
  ShowKeyedInter(keyShow, "Revive player");
  ShowHeadsUpDisplay();
  Observer::Instance().Notify(ObserverKey::RevivePlayerKey);
  MasterTracking::Global().RespawnBase();
}

void DeadUI::RevivePlayerCP() {
  ShowADSManager::Instance->ShowReward("Revive player checkpoint", {this, &DeadUI::OnReward});
}

void DeadUI::OnReward() {
  if (!Object().Active()) return;  // The player chose the base while the reward was on its way.
  ShowHeadsUpDisplay();
  // The checkpoint is looked up now, when the reward arrives, not when the button was pressed.
  Observer::Instance().Notify(ObserverKey::RevivePlayerKey, GetTransformSpawn());
  MasterTracking::Global().RespawnContinue();
}

engine::Ref<engine::SceneObject> DeadUI::GetTransformSpawn() const {
  return SimpleCheckpoint::instance->GetCpNearstPS();
}

}  // namespace game
