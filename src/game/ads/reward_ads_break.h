#pragma once

#include "engine/graphics/text.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/ui_control.h"
#include "foundation/money/number_formatter.h"

namespace game {

/// One rung of the advertisement break's reward ladder.
class RewardAdsBreak : public engine::Component {
 public:
  foundation::Money rewardAmount = 100;
  engine::Ref<engine::Text> textCash;
  engine::Ref<engine::SceneObject> effectUI;         ///< Highlights the rung that can be claimed.
  engine::Ref<engine::SceneObject> backgroundBlack;  ///< Covers a claimed one.
  engine::Ref<engine::UiButton> claimButton;
  bool isClaimed = false;

  void SetUnlocked() { SetLook(true, false); }
  void SetClaimed() { SetLook(false, true); }
  void SetLocked() { SetLook(false, false); }

 protected:
  void OnStart() override { textCash->SetText(foundation::NumberFormatter::FormatShort(rewardAmount, 1)); }

 private:
  void SetLook(bool highlighted, bool covered) {
    effectUI->SetActive(highlighted);
    backgroundBlack->SetActive(covered);
  }
};

}  // namespace game
