/*
 * Fills a list with one cell per skin and keeps the chosen cell in itemCurrent. Choosing a cell
 * puts its skin on the player as a trial; the action button then buys or equips it, and the cells
 * and the button are redrawn from the save data. OnShow and OnHide mirror each other: the
 * observer, the look-around mode and the info block switched on one side are switched back on the
 * other.
 */
#include "game/panels/inventory_ui.h"

#include "character/camera/camera_controller.h"
#include "character/controllers/input_messages.h"
#include "foundation/audio/master_audio.h"
#include "foundation/events/observer.h"
#include "foundation/save/save_data_manager.h"
#include "game/ads/show_ads_manager.h"
#include "game/bases/game_control.h"
#include "game/hud/in_game_ui.h"
#include "game/hud/sub_ui.h"
#include "game/skins/skin_manager.h"
#include "game/tracking/master_tracking.h"

namespace game {
namespace {

using catalog::SkinData;
using foundation::Observer;
using foundation::SaveDataManager;

bool IsOwned(const SkinData& skin) { return SaveDataManager::Global->IsSkinUnlocked(skin.id); }
bool IsWorn(const SkinData& skin) { return SaveDataManager::Global->GetCurrentSkin() == skin.id; }

}  // namespace

void InventoryItem::Init(const SkinData& shown, InventoryUI& inventory) {
  // Only the address is kept, so the skin database must outlive the cells.
  skin = &shown;
  owner = inventory;
  icon->picture = shown.sprite;
  Refresh();
  // Adds a listener on each call, so a cell is initialised once.
  button->onClick.Add(this, &InventoryItem::OnClick);
}

void InventoryItem::Refresh() {
  lockObj->SetActive(!IsOwned(*skin));
  equippedObj->SetActive(IsWorn(*skin));
}

void InventoryItem::OnClick() {
  foundation::MasterAudio::Global->PlaySFX(foundation::SFXType::Click);
  owner->OnSelectItem(*this);
}

void InventoryUI::OnShow() {
  ScreenUI::OnShow();
  SpawnList();
  // Must come before SetLookAround, which does nothing without a player. The observer below takes
  // a player that is created later.
  TakePlayer();
  Observer::Instance().AddObserver(kPlayerInitTopic, {this, &InventoryUI::TakePlayer});
  SetLookAround(true);
  MasterTracking::Global().SkinInventoryEnter();
  // SpawnList has just cleared the choice, so the button starts in the Equipped state, which makes
  // it inert until a cell is picked.
  UpdateButtonUI(SkinButtonState::Equipped, SkinManager::Instance->GetSkinCurrent());
  SubUI::Instance->ShowInforData(false);
}

void InventoryUI::OnHide() {
  ClearList();
  character::CameraController::Instance->SwitchToCamera(kPlayCamera);
  SkinManager::Instance->LoadSkin();
  Observer::Instance().RemoveObserver(kPlayerInitTopic, {this, &InventoryUI::TakePlayer});
  SetLookAround(false);
  MasterTracking::Global().SkinInventoryClose();
  SubUI::Instance->ShowInforData(true);
}

void InventoryUI::TakePlayer() { player = GameControl::Global->Player; }

void InventoryUI::SetLookAround(bool on) {
  if (player) player->Send(character::messages::kLookAround, on);
}

void InventoryUI::SpawnList() {
  ClearList();
  for (const SkinData& skin : SkinManager::Instance->skinDatabase->skins) {
    engine::Instantiate(itemPrefab, content.Get()).Get<InventoryItem>()->Init(skin, *this);
  }
}

void InventoryUI::ClearList() {
  for (engine::SceneObject* cell : content->Children()) cell->Destroy();
  // The chosen cell is among those destroyed, and the button methods treat null as no choice.
  itemCurrent = nullptr;
}

void InventoryUI::RefreshAll() {
  // All cells are redrawn because equipping changes two of them: the new skin gains its mark and
  // the old one loses it.
  for (InventoryItem* cell : content->GetAllInChildren<InventoryItem>()) cell->Refresh();
  SetButtonState();
}

void InventoryUI::OnSelectItem(InventoryItem& item) {
  itemCurrent = item;
  SetButtonState();
  // Changes only what the player is seen wearing; the choice is stored through EquipItem.
  SkinManager::Instance->playerSkin->ApplySkin(&item.GetSkin());
}

void InventoryUI::SetButtonState() {
  if (!itemCurrent) return;
  const SkinData& skin = itemCurrent->GetSkin();
  const SkinButtonState owned = IsWorn(skin) ? SkinButtonState::Equipped : SkinButtonState::Equip;
  // A skin that is not owned gives Buy, an owned one gives Equip, and the one being worn gives
  // Equipped.
  UpdateButtonUI(IsOwned(skin) ? owned : SkinButtonState::Buy, &skin);
}

void InventoryUI::UpdateButtonUI(SkinButtonState state, const SkinData* skin) {
  canInteract = state != SkinButtonState::Equipped;
  onButtonState.Raise(state);
  // The skin is read only for Buy, so it may be null in the other states.
  if (state == SkinButtonState::Buy) return txtButton->SetText(std::to_string(skin->goldValue));
  txtButton->SetText(canInteract ? "Equip" : "Equiped");
}

void InventoryUI::OnButtonClick() {
  if (!itemCurrent || !canInteract) return;
  // Ownership is read again at the click instead of being taken from the button's state.
  IsOwned(itemCurrent->GetSkin()) ? EquipItem() : BuyItem();
}

void InventoryUI::BuyItem() {
  // A refused purchase leaves the list and the button as they were.
  if (itemCurrent && SkinManager::Instance->BuySkin(itemCurrent->GetSkin())) RefreshAll();
}

void InventoryUI::EquipItem() {
  if (!itemCurrent) return;
  SkinManager::Instance->SelectSkin(itemCurrent->GetSkin().id);
  RefreshAll();
}

void InventoryUI::ShowIngameUI() {
  ShowKeyedInter(keyShow, "Close Inventory UI");
  ShowHeadsUpDisplay();
}

}  // namespace game
