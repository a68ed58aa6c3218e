#pragma once

#include "engine/core/event.h"
#include "engine/graphics/text.h"
#include "engine/ui/ui_slider.h"
#include "foundation/save/save_data_manager.h"
#include "services/config/settings_records.h"
#include "widgets/screen_ui.h"

namespace game {

/// A value that tells its listeners when it becomes a different one.
class ObservableBool {
 public:
  engine::Event<bool> changed;

  void Set(bool value) {
    if (std::exchange(value_, value) != value) changed.Raise(value);
  }

 private:
  bool value_ = false;
};

/// The music, sound and vibration switches, with the medium rectangle beside them.
class SettingUI : public widgets::ScreenUI {
 public:
  // The on and off looks of each switch.
  engine::Ref<engine::SceneObject> musicActive, musicDisable;
  engine::Ref<engine::SceneObject> soundActive, soundDisable;
  engine::Ref<engine::SceneObject> vibrateActive, vibrateDisable;
  engine::Ref<engine::SceneObject> mrecTab;
  std::string keyShow = "show_ads_dialog";
  const services::ConfigConstants* configConstants = nullptr;

  void OnShow() override;
  void OnHide() override;

  /// These do nothing during the first 0.3 s after the panel's first showing.
  void ToggleMusic();
  void ToggleSound();
  void ToggleVibrate();
  void Close();

 private:
  void SetUp();
  void AttachHandlers();
  void ToggleNewMusic(bool on);
  void ToggleNewSound(bool on);
  void ToggleNewVibration(bool on);

  engine::Ref<foundation::SaveDataManager> preferenceService = foundation::SaveDataManager::Global;
  ObservableBool musicEnabled, soundEnabled, vibrateEnabled;
  bool attached_ = false;
};

/// Keeps the saved camera zoom and its percentage in step with a slider from 0 to 1.
class CameraZoomSlider : public engine::Component {
 public:
  engine::Ref<engine::UiSlider> slider;  ///< The one on this object when left empty.
  engine::Ref<engine::Text> textValue;   ///< Optional.

  void UpdateValue(float value);

 protected:
  void OnCreate() override;
  void OnStart() override;

 private:
  void ShowPercentage(float value);
};

}  // namespace game
