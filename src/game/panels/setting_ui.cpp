/*
 * Binds three saved switches and the camera zoom slider to the save data. A switch press sets an
 * observable to the opposite of the saved setting; the change event then saves the setting and
 * swaps the look, and for music also sets the volume. Opening the panel first loads the saved
 * settings into the observables, and the handlers are attached once. The zoom slider saves the
 * changes it reports and rewrites its percentage.
 */
#include "game/panels/setting_ui.h"

#include "engine/core/time.h"
#include "foundation/audio/master_audio.h"
#include "foundation/save/save_data_manager.h"
#include "game/ads/show_ads_manager.h"
#include "game/tracking/master_tracking.h"
#include "services/config/remote_config.h"

namespace game {
namespace {

using foundation::SaveDataManager;

constexpr double kDeafTime = 0.3;

void ShowLook(bool on, engine::SceneObject& onLook, engine::SceneObject& offLook) {
  onLook.SetActive(on);
  offLook.SetActive(!on);
}

}  // namespace

void SettingUI::OnShow() {
  preferenceService = SaveDataManager::Global;
  ScreenUI::OnShow();
  SetUp();
  // Attached after `SetUp`, so that loading the saved settings at the first showing does not count
  // as a press. The flag stops later showings from adding the same handlers again.
  if (!std::exchange(attached_, true)) AttachHandlers();
  MasterTracking::Global().SettingEnter();
  ShowADSManager::Instance->ShowMrec(true);
  mrecTab->SetActive(!ShowADSManager::isNoAds() && services::RemoteConfig().GetBool(configConstants->KeyMRecEnabled));
}

void SettingUI::OnHide() {
  MasterTracking::Global().SettingClose();
  ShowADSManager::Instance->ShowMrec(false);
  mrecTab->SetActive(false);
}

void SettingUI::SetUp() {
  const foundation::SettingData saved = preferenceService->GetSetting();
  musicEnabled.Set(saved.musicEnabled);
  soundEnabled.Set(saved.sfxEnabled);
  vibrateEnabled.Set(saved.vibrationEnabled);
  ToggleNewMusic(saved.musicEnabled);
  ToggleNewSound(saved.sfxEnabled);
  ToggleNewVibration(saved.vibrationEnabled);
}

void SettingUI::AttachHandlers() {
  const auto attach = [this](ObservableBool& value, auto handler) {
    // `from` is fixed when the handler is attached, not at each showing: attached at 10.0, a
    // change is passed on from 10.3.
    value.changed.Add(this, [handler, from = engine::Time().now + kDeafTime](bool on) {
      if (engine::Time().now >= from) handler(on);
    });
  };
  attach(musicEnabled, [this](bool on) {
    preferenceService->SetMusic(on);
    ToggleNewMusic(on);
    foundation::MasterAudio::Global->SetMusicVolume(on ? 1 : 0);
  });
  attach(soundEnabled, [this](bool on) {
    preferenceService->SetSfx(on);
    ToggleNewSound(on);
  });
  attach(vibrateEnabled, [this](bool on) {
    preferenceService->SetVibration(on);
    ToggleNewVibration(on);
  });
}

void SettingUI::ToggleMusic() { musicEnabled.Set(!preferenceService->GetMusic()); }
void SettingUI::ToggleSound() { soundEnabled.Set(!preferenceService->GetSfx()); }
void SettingUI::ToggleVibrate() { vibrateEnabled.Set(!preferenceService->GetVibration()); }

void SettingUI::ToggleNewMusic(bool on) { ShowLook(on, *musicActive, *musicDisable); }
void SettingUI::ToggleNewSound(bool on) { ShowLook(on, *soundActive, *soundDisable); }
void SettingUI::ToggleNewVibration(bool on) { ShowLook(on, *vibrateActive, *vibrateDisable); }

void SettingUI::Close() {
  ShowKeyedInter(keyShow, "Close SettingUI");
  HideScreen();
}

void CameraZoomSlider::OnCreate() {
  if (!slider) slider = Object().Get<engine::UiSlider>();
  slider->onValueChanged.Add(this, &CameraZoomSlider::UpdateValue);
}

void CameraZoomSlider::OnStart() {
  const float saved = SaveDataManager::Global->GetCameraZoom();
  slider->SetValue(saved);
  // Written directly, so that the text does not depend on `SetValue` raising an event.
  ShowPercentage(saved);
}

void CameraZoomSlider::UpdateValue(float value) {
  SaveDataManager::Global->SetCameraZoom(value);
  ShowPercentage(value);
}

void CameraZoomSlider::ShowPercentage(float value) {
  // The text is clamped but the saved zoom is not: 0 reads 1, 0.456 reads 46, and 1 reads 100.
  if (textValue) textValue->SetText(std::to_string(std::lround(std::clamp(value * 100, 1.0f, 100.0f))));
}

}  // namespace game
