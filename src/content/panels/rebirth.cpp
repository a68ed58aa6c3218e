/*
 * Lays out the rebirth dialog and connects it to the `RebirthUI` on the same root. The layout
 * creates its texts empty and stores them in the panel, which is where the figures have to come
 * from. Input goes the other way: the close button and the two action buttons call methods of the
 * panel directly.
 */
#include "content/catalogs.h"
#include "content/panels/panel_layouts.h"
#include "content/ui/controls.h"
#include "content/ui/dialog.h"
#include "content/ui/flourishes.h"
#include "game/panels/rebirth_ui.h"

namespace content::panels {
namespace {

using namespace ui;
using game::RebirthUI;

constexpr float kTileWidth = 250;

/// Fills a tile with what one rebirth level is worth. Returns the texts of the level and of the multiplier.
std::pair<engine::Text&, engine::Text&> DescribeLevel(SceneObject& tile, int coins, engine::Color color) {
  // The parts are made in the order in which they stack: level, coins, multiplier. That is why the
  // second label is created in the return statement, after the pile.
  SceneObject& column = Column(tile, {.gap = 4});
  engine::Text& level = Label(column, "", {.size = kSmallText});
  CoinPile(column, coins, 64);
  return {level, Label(column, "", {.size = kLargeText, .color = color, .width = kTileWidth - kGap})};
}

void AddComparison(SceneObject& body, RebirthUI& panel) {
  constexpr Vec2 kTile{kTileWidth, 180};
  const Theme& theme = CurrentTheme();
  SceneObject& row = Row(body, {.gap = 10});
  // `std::tie` assigns the pair to the panel's members by position, level first and multiplier
  // second. Both are texts, so a swap would still compile.
  std::tie(panel.rebirthLevelText, panel.rebirthValueText) =
      DescribeLevel(Well(row, engine::Flow::Row, {.size = kTile}), 1, engine::kWhite);
  Icon(row, "arrow-right-bold", 60, theme.Of(Tone::Go).top);
  std::tie(panel.rebirthLevelNextText, panel.rebirthValueNextText) =
      DescribeLevel(Showcase(row, kTile, Tone::Sea), 3, theme.gold);
}

}  // namespace

void BuildRebirth(SceneObject& root) {
  auto& panel = root.Add<RebirthUI>();
  panel.IsModal = true;
  panel.upgradeDataSO = &GameCatalogs().upgrades;
  const DialogParts dialog = Dialog(panel, {.title = "Rebirth", .icon = "autorenew", .tone = Tone::Reward});
  dialog.close->OnClick().Add(&panel, &RebirthUI::Close);

  AddComparison(dialog.body, panel);
  BodyText(dialog.body, "Trade your speed for more money, for ever!", {.size = kSmallText});

  panel.speedSlider = ProgressBar(dialog.body, {0, 44}, Tone::Sea);
  // The cost is a child of the bar itself, so it is drawn on the bar and moves with it.
  SceneObject& cost = Row(panel.speedSlider->Object(), {.gap = 8});
  Icon(cost, "run", 32);
  panel.speedCostText = Named(Label(cost, "", {.size = kSmallText}), "Cost");

  SceneObject& buttons = Row(dialog.body, {.padding = {0, 4}});
  Grow(TextButton(buttons, "Rebirth", {.tone = Tone::Go, .icon = "autorenew"}))
      .OnClick()
      .Add(&panel, &RebirthUI::IncreaseRebirth);
  Grow(TextButton(buttons, "Skip", {.tone = Tone::Reward, .icon = "movie"}))
      .OnClick()
      .Add(&panel, &RebirthUI::IncreaseRebirthReward);
}

}  // namespace content::panels
