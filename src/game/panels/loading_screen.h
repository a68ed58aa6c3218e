#pragma once

#include <string>

#include "engine/ui/ui_slider.h"
#include "foundation/singletons/singleton.h"

namespace game {

/// Runs start-up behind a progress bar: consent, the services, the greeting advertisement, then the game scene.
class LoadingScreen : public foundation::Singleton<LoadingScreen> {
 public:
  engine::Ref<engine::UiSlider> loadingSlider;
  std::string menuScene;

  void CheckInitUmp() { InitUmp(); }
  /// Loads the banner, without a background, and both full-screen formats.
  void LoadAds();

 protected:
  void OnStart() override { InitUmp(); }
  void OnFrame() override;

 private:
  void InitUmp() { engine::StartTask(*this, AskForConsent()); }
  engine::Routine AskForConsent();
  void UmpSuccess();
  engine::Routine Load();
  engine::Routine LoadScene(int64_t timeStart);

  float _value = 0;  ///< Where the bar is heading.
};

}  // namespace game
