#pragma once

#include <functional>

#include "engine/scene/component.h"
#include "engine/ui/ui_control.h"

namespace game {

/// The game's way to advertisements: it adds the game's own rules to the facade's.
class ShowADSManager : public engine::Component {
 public:
  static inline engine::Ref<ShowADSManager> Instance;

  /// When set, every operation skips its advertisement, and rewards are free.
  static bool& isNoAds();

  void LoadAds();
  /// `completeAction` runs exactly once: after the interstitial, or at once when none is shown, as during the tutorial.
  void ShowInter(
      const std::string& intersSource, const std::function<void()>& completeAction = [] {});
  /// `completeAction` runs only for an advertisement that is watched to its end; any other outcome is a toast.
  /// `button` is locked meanwhile, and hidden after the reward.
  void ShowReward(const std::string& intersSource, const engine::Listener<>& completeAction,
                  engine::Ref<engine::UiControl> button = nullptr);
  void ShowBanner(bool on);
  void ShowMrec(bool on);

 protected:
  void OnCreate() override;
};

/// What a closing panel does: asks for an interstitial if the remote switch `keyShow` is on, and does not wait for it.
void ShowKeyedInter(std::string_view keyShow, const std::string& intersSource);

}  // namespace game
