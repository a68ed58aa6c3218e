/*
 * Lays out the two shops. The speed shop turns each entry of `kSpeedOffers` into a tile, while the
 * jump shop has a single offer that fills the dialog. Each offer is an item component that
 * receives the upgrade data and the texts it must fill, and a link back to its shop. Both kinds
 * share `AddLevelChange` for the step between levels and `AddPayButtons` for paying with gold or
 * through the reward button.
 */
#include <fmt/format.h>

#include "content/catalogs.h"
#include "content/panels/panel_layouts.h"
#include "content/ui/dialog.h"
#include "content/ui/flourishes.h"
#include "game/panels/jump_shop_ui.h"
#include "game/panels/speed_shop_ui.h"

namespace content::panels {
namespace {

using namespace ui;
using game::JumpShopItem;
using game::SpeedShopItem;

// Also the width of the pictures and of the jump facts, so that they line up with the buttons.
constexpr float kButtonWidth = 200;

struct SpeedOffer {
  int levels;
  const char* icon;
  Tone tone;
  bool isTutorial = false;
};

// One tile each, from left to right. An entry added here needs no other change to appear, but it
// does widen the row. Only the first one carries the tutorial hand.
constexpr SpeedOffer kSpeedOffers[] = {
    {1, "run", Tone::Sea, true}, {5, "flash", Tone::Accent}, {10, "rocket", Tone::Danger}};

/// "18 > 23": the level now, and after the purchase.
struct LevelChange {
  SceneObject& row;
  engine::Text& current;
  engine::Text& reaching;
};

LevelChange AddLevelChange(SceneObject& parent, float textSize) {
  const engine::Color green = CurrentTheme().Of(Tone::Go).top;
  SceneObject& row = Row(parent, {.gap = 8});
  engine::Text& current = Label(row, "", {.size = textSize});
  Icon(row, "arrow-right-bold", textSize * 0.9f, green);
  // The second label is made here, after the arrow, because the order of creation is the order in
  // the row.
  return {row, current, Label(row, "", {.size = textSize, .color = green})};
}

/// The two ways to pay. Returns the button that takes gold.
template <class Item>
SceneObject& AddPayButtons(SceneObject& parent, Item& item, void (Item::*buy)()) {
  // `Item` may be any type with `textCost`, `btnReward` and `IncreaseReward`. The method for gold
  // is a parameter because its name differs: `IncreaseSpeed` in one shop, `IncreaseJump` in the
  // other.
  auto& gold = TextButton(parent, "Buy", {.tone = Tone::Go, .coin = true, .width = kButtonWidth, .height = kTouchSize});
  gold.OnClick().Add(&item, buy);
  item.textCost = TextOf(gold.Object());

  auto& free =
      TextButton(parent, "Free", {.tone = Tone::Reward, .icon = "movie", .width = kButtonWidth, .height = kTouchSize});
  free.OnClick().Add(&item, &Item::IncreaseReward);
  item.btnReward = free.Object();
  return gold.Object();
}

SpeedShopItem& AddSpeedOffer(SceneObject& row, const SpeedOffer& offer) {
  SceneObject& tile = Well(row, engine::Flow::Column, {.gap = 10, .padding = {12, 14}});
  // The number of levels makes the name distinct, such as "Offer 5", as long as no two offers sell
  // the same amount.
  auto& item = Named(tile, fmt::format("Offer {}", offer.levels)).Add<SpeedShopItem>();
  item.upgradeDataSO = &GameCatalogs().upgrades;
  item.addLevel = offer.levels;
  item.isTutorial = offer.isTutorial;

  item.textSpeedValue = BodyText(tile, "");
  SceneObject& picture = Showcase(tile, {kButtonWidth, 124}, offer.tone);
  Icon(picture, offer.icon, 96);
  item.textSpeedValueIcon =
      Pin(Label(picture, "", {.size = kLargeText, .color = CurrentTheme().gold}), anchor::kBottomRight, {-8, 4});

  const LevelChange change = AddLevelChange(tile, kBodyText);
  item.textSpeedCurrent = change.current;
  item.textSpeedReaching = change.reaching;

  AddPayButtons(Column(tile, {.gap = 14}), item, &SpeedShopItem::IncreaseSpeed);
  // `handTutorial` is assigned for the tutorial offer only. On the other tiles it keeps its
  // default, so code that uses it must look at `isTutorial` or at the reference first.
  if (offer.isTutorial) item.handTutorial = PointingHand(tile, anchor::kBottomLeft, {-4, 112});
  return item;
}

JumpShopItem& AddJumpOffer(SceneObject& body) {
  // The item sits on the body of the dialog and not on a tile, so a second jump offer would need
  // an object of its own.
  auto& item = body.Add<JumpShopItem>();
  item.upgradeDataSo = &GameCatalogs().upgrades;
  SceneObject& top = Row(body);
  Icon(Showcase(top, {kButtonWidth, 200}, Tone::Sea), "chevron-double-up", 170, CurrentTheme().gold);

  SceneObject& facts = Well(top, engine::Flow::Column, {.size = {kButtonWidth, 200}});
  item.textJumpValue = BodyText(facts, "", {.size = kLargeText});
  const LevelChange change = AddLevelChange(facts, kTitleText);
  // The row of levels and the "MAX" label are both built visible in the same box. The item gets a
  // handle on each, since they describe states that exclude one another.
  item.levelInfoNextr = change.row;
  item.textJumpCurrent = change.current;
  item.textJumpReaching = change.reaching;
  item.levelInforMax =
      Named(Label(facts, "MAX", {.size = kTitleText, .color = CurrentTheme().gold}), "Maximum").Object();

  item.btnBuy = AddPayButtons(Row(body, {.padding = {0, 4}}), item, &JumpShopItem::IncreaseJump);
  return item;
}

}  // namespace

void BuildSpeedShop(SceneObject& root) {
  auto& shop = root.Add<game::SpeedShopUI>();
  const DialogParts dialog = Dialog(shop, {.title = "Speed Shop", .icon = "run"});
  dialog.close->OnClick().Add(&shop, &game::SpeedShopUI::Close);

  SceneObject& row = Row(dialog.body);
  // `emplace_back` returns the new entry, through which the item is given its shop. `shop.items`
  // thus has the same order as `kSpeedOffers`.
  for (const SpeedOffer& offer : kSpeedOffers) shop.items.emplace_back(AddSpeedOffer(row, offer))->speedShopUI = shop;
}

void BuildJumpShop(SceneObject& root) {
  auto& shop = root.Add<game::JumpShopUI>();
  const DialogParts dialog = Dialog(shop, {.title = "Jump Shop", .icon = "arrow-up-bold", .tone = Tone::Accent});
  dialog.close->OnClick().Add(&shop, &game::JumpShopUI::Close);
  shop.items.emplace_back(AddJumpOffer(dialog.body))->jumpShopUI = shop;
}

}  // namespace content::panels
