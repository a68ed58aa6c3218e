/*
 * Applies debug changes to the save data and the skins, and can make the whole interface invisible
 * through the alpha of one group on the master UI's object. Pressing F1 shows this panel, and its
 * OnShow sets that alpha back to 1, so the key is also the way back after TurnOffUI.
 */
#include "game/panels/cheat_ui.h"

#include "engine/core/parse.h"
#include "engine/device/input.h"
#include "engine/ui/ui_group.h"
#include "foundation/save/save_data_manager.h"
#include "game/ads/show_ads_manager.h"
#include "game/skins/skin_manager.h"
#include "widgets/master_ui.h"

namespace game {

using foundation::SaveDataManager;

void CheatUI::OnShow() {
  ScreenUI::OnShow();
  ToggleColor(false);
}

void CheatUI::CheatSpeed() {
  const auto level = engine::ParseNumber<int>(speedField->GetText());
  if (level && *level >= 0 && *level <= foundation::kHighestLevel) SaveDataManager::Global->UpgradeSpeed(*level);
}

void CheatUI::CheatMoney() {
  if (const auto amount = foundation::Money::Parse(moneyField->GetText())) SaveDataManager::Global->AddGold(*amount);
}

void CheatUI::CheatSkin() { SkinManager::Instance->UnLockAllSkin(); }

void CheatUI::TurnOffUI() {
  ToggleColor(true);
  HideScreen();
}

void CheatUI::ToggleColor(bool isOn) {
  // Looked up on first use and kept afterwards.
  if (!canvas) canvas = widgets::MasterUI::Global->Object();
  if (isOn) ShowADSManager::Instance->ShowBanner(false);
  // The group is added if the object has none yet.
  auto* group = canvas->Get<engine::UiGroup>();
  (group ? *group : canvas->Add<engine::UiGroup>()).alpha = isOn ? 0 : 1;
}

void CheatKey::OnFrame() {
  if (engine::Input().WentDown(engine::Key::F1)) widgets::MasterUI::Global->Show<CheatUI>();
}

}  // namespace game
