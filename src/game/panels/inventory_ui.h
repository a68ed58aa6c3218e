#pragma once

#include "catalog/item_so.h"
#include "engine/graphics/text.h"
#include "engine/ui/ui_control.h"
#include "engine/ui/ui_graphic.h"
#include "widgets/screen_ui.h"

namespace game {

class InventoryUI;

/// One skin's cell in the inventory.
class InventoryItem : public engine::Component {
 public:
  engine::Ref<engine::UiImage> icon;
  engine::Ref<engine::SceneObject> lockObj, equippedObj;
  engine::Ref<engine::UiButton> button;

  void Init(const catalog::SkinData& shown, InventoryUI& inventory);
  void Refresh();
  void OnClick();
  const catalog::SkinData& GetSkin() const { return *skin; }

 private:
  const catalog::SkinData* skin = nullptr;
  engine::Ref<InventoryUI> owner;
};

/// Lists the skins, tries the chosen one on the player, and buys or equips it.
class InventoryUI : public widgets::ScreenUI {
 public:
  enum class SkinButtonState { Buy, Equip, Equipped };

  /// Indices into the `CameraController`'s list.
  static constexpr int kPlayCamera = 0;
  static constexpr int kInventoryCamera = 1;

  engine::Prefab itemPrefab;
  engine::Ref<engine::SceneObject> content;  ///< The parent of the cells.
  engine::Ref<engine::Text> txtButton;
  engine::Ref<engine::Text> textPrice;           ///< Optional, and left as it is: the price is shown on the button.
  engine::Event<SkinButtonState> onButtonState;  ///< For the look of the action button.
  std::string keyShow = "show_ads_dialog";

  void OnShow() override;
  /// Takes off a skin that was only tried on.
  void OnHide() override;

  void OnSelectItem(InventoryItem& item);
  /// Buys or equips, as the button says.
  void OnButtonClick();
  void BuyItem();
  void EquipItem();
  void ShowIngameUI();

 private:
  void TakePlayer();
  void SetLookAround(bool on);
  void SpawnList();
  void ClearList();
  void RefreshAll();
  void SetButtonState();
  void UpdateButtonUI(SkinButtonState state, const catalog::SkinData* skin);

  engine::Ref<engine::SceneObject> player;
  engine::Ref<InventoryItem> itemCurrent;
  bool canInteract = false;
};

}  // namespace game
