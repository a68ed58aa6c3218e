#include "content/panels/panel_layouts.h"
#include "content/ui/dialog.h"
#include "content/ui/flourishes.h"
#include "game/panels/inventory_ui.h"

namespace content::panels {
namespace {

using namespace ui;
using game::InventoryUI;
using ButtonState = InventoryUI::SkinButtonState;

constexpr Vec2 kCell{140, 150};
constexpr Vec2 kGridSize{464, 384};  ///< Cuts a row of cells, to show that there are more.
constexpr int kColumns = 3;
constexpr float kCardPlace = 0.68f;  ///< A share of the screen's width.

/// A cell that also names its skin, and lights up while it is the chosen one.
class SkinCell : public game::InventoryItem {
 public:
  engine::Ref<engine::Text> caption;

  void Highlight() {
    for (SceneObject* cell : Object().Parent()->Children()) Retone(*cell, cell == &Object() ? Tone::Accent : Tone::Sea);
  }

 protected:
  void OnStart() override {
    Object().name = GetSkin().id;
    caption->SetText(GetSkin().displayName);
  }
};

void BuildCell(SceneObject& root) {
  constexpr Vec2 kMarkOffset{-24, -24};
  root.Add<engine::UiRect>(Placement::Flowing());
  Slab(root, Tone::Sea, 20);
  auto& cell = root.Add<SkinCell>();
  cell.icon = Pin(Portrait(root, 116), anchor::kTop, {0, -6});
  cell.caption = Pin(Label(root, "", {.size = kSmallText, .width = kCell.x - kGap}), anchor::kBottom, {0, 6});
  cell.lockObj =
      Named(PinCentre(Icon(root, "lock", 36, CurrentTheme().gold), anchor::kTopRight, kMarkOffset), "Locked").Object();
  cell.equippedObj = Named(PinCentre(Badge(root, "check", 38, Tone::Go), anchor::kTopRight, kMarkOffset), "Worn");
  cell.button = root.Add<engine::UiButton>();
  cell.button->onClick.Add(&cell, &SkinCell::Highlight);
}

void DressActionButton(SceneObject& button, ButtonState state) {
  constexpr std::array kTones{Tone::Go, Tone::Accent, Tone::Muted};
  Retone(button, kTones.at(static_cast<size_t>(state)));
  button.Find("Coin")->SetActive(state == ButtonState::Buy);
}

}  // namespace

// The card keeps to the right, and nothing is dimmed: the player, trying the skins on, stands on the left.
void BuildInventory(SceneObject& root) {
  auto& panel = root.Add<InventoryUI>();
  const DialogParts dialog =
      Dialog(panel, {.title = "Skins", .icon = "tshirt-crew", .tone = Tone::Accent, .dimsWorld = false});
  PinCentre(dialog.card, anchor::kCentre);
  engine::UiRect& card = engine::UiRect::Of(dialog.card);
  card.anchorMin.x = card.anchorMax.x = kCardPlace;
  dialog.close->OnClick().Add(&panel, &InventoryUI::ShowIngameUI);

  panel.itemPrefab = {"Skin", BuildCell};
  panel.content = ScrollGrid(dialog.body, kGridSize, kCell, kColumns);

  auto& action = Named(TextButton(dialog.body, "", {.coin = true}), "Action");
  action.OnClick().Add(&panel, &InventoryUI::OnButtonClick);
  panel.txtButton = TextOf(action.Object());
  panel.onButtonState.Add(&action, [&action](ButtonState state) { DressActionButton(action.Object(), state); });
}

}  // namespace content::panels
