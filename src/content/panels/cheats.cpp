/*
 * Lays out the debug dialog and the spawn list that opens over it. The dialog's controls call
 * CheatUI's methods directly, and its number fields are stored in the panel so that those methods
 * can read them. The spawn list is a separate sheet with its own component, which is given a
 * catalogue, a prefab for its entries and a place to put them.
 */
#include "content/catalogs.h"
#include "content/panels/panel_layouts.h"
#include "content/ui/controls.h"
#include "content/ui/dialog.h"
#include "game/panels/cheat_brainrot_spawn_ui.h"
#include "game/panels/cheat_ui.h"

namespace content::panels {
namespace {

using namespace ui;
using game::CheatUI;

constexpr Vec2 kEntry{150, 140};
constexpr int kColumns = 5;

// Makes a row with a field and the button that applies it. The caller has to store the returned
// field in the panel, since `apply` takes no argument and gets no value from the button.
engine::UiTextField& AddNumberField(SceneObject& body, std::string_view hint, std::string_view action, CheatUI& panel,
                                    void (CheatUI::*apply)()) {
  SceneObject& row = Row(body);
  engine::UiTextField& field = TextField(row, hint, 300);
  Grow(TextButton(row, action, {.tone = Tone::Go})).OnClick().Add(&panel, apply);
  return field;
}

void BuildEntry(SceneObject& root) {
  root.Add<engine::UiRect>(Placement::Flowing());
  Slab(root, Tone::Plain, 18);
  auto& item = root.Add<game::CheatBrainrotItem>();
  item.icon = Pin(Portrait(root, 104), anchor::kTop, {0, -6});
  item.nameText = Pin(BodyText(root, "", {.size = 20, .width = kEntry.x - 14}), anchor::kBottom, {0, 8});
  // The button sits on the entry's root, so the whole tile can be pressed and not just its
  // picture.
  root.Add<engine::UiButton>().onClick.Add(&item, &game::CheatBrainrotItem::OnClick);
}

SceneObject& AddSpawnList(SceneObject& root) {
  SceneObject& sheet = AddElement(root, "Spawn list");
  // Stops touches between the card and the screen's edge from reaching the dialog underneath.
  engine::UiRect::Of(sheet).blocksTouches = true;
  SceneObject& card =
      Card(SafeArea(sheet), Tone::Sea, engine::Flow::Column, {.padding = Vec2(kGap), .across = Align::Stretch});

  auto& list = sheet.Add<game::CheatBrainrotSpawnUI>();
  list.listDataSO = &GameCatalogs().brainrots;
  list.panelCheatBrainrot = sheet;
  // A prefab rather than a finished object: BuildEntry describes one entry, and the list can make
  // as many as it needs.
  list.itemPrefab = {"Brainrot", BuildEntry};

  SceneObject& head = Row(card);
  Label(head, "Spawn in zone", {.size = kLargeText});
  list.rarityDropdown = DropDown(head, "Zone", 260);
  // Five columns of 150 and a gap for each make up the width, so a change to kColumns or kEntry
  // carries through to the view.
  list.contentRoot = ScrollGrid(card, {kColumns * (kEntry.x + kGap), 420}, kEntry, kColumns);
  // Closing only deactivates the sheet. The list component lives on it and is kept for the next
  // opening.
  CloseButton(card).OnClick().Add(&list, [&sheet] { sheet.SetActive(false); });
  // Hidden until it is asked for, and only after all its parts are in place.
  sheet.SetActive(false);
  return sheet;
}

}  // namespace

void BuildCheats(SceneObject& root) {
  auto& panel = root.Add<CheatUI>();
  panel.IsModal = true;
  panel.priority = 1;
  const DialogParts dialog = Dialog(panel, {.title = "Debug", .icon = "bug", .tone = Tone::Muted});
  dialog.close->OnClick().Add(&panel, &CheatUI::HideScreen);

  SceneObject& body = Column(dialog.body, {.across = Align::Stretch});
  panel.speedField = AddNumberField(body, "Speed level", "Set", panel, &CheatUI::CheatSpeed);
  panel.moneyField = AddNumberField(body, "Amount", "Add", panel, &CheatUI::CheatMoney);
  SceneObject& row = Row(body);
  TextButton(row, "All skins", {.tone = Tone::Sea, .icon = "tshirt-crew"}).OnClick().Add(&panel, &CheatUI::CheatSkin);
  TextButton(row, "Spawn", {.tone = Tone::Sea, .icon = "star"}).OnClick().Add(&panel, &CheatUI::CheatBrainrot);
  TextButton(body, "Hide interface", {.icon = "eye-off"}).OnClick().Add(&panel, &CheatUI::TurnOffUI);
  // Attached to the root and not to the dialog's body, so that it covers the screen instead of
  // becoming another line in the column.
  panel.brainrotCheatUI = AddSpawnList(root);
}

}  // namespace content::panels
