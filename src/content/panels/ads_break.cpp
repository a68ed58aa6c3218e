/*
 * Lays out the dialog that offers a row of gold rewards, one tile for each amount in kLadder.
 * AddRung builds a tile and fills in the references of its RewardAdsBreak, and the panel collects
 * these in the order of the amounts. Claims from a tile go back to the panel together with the
 * tile's own reward.
 */
#include "content/panels/panel_layouts.h"
#include "content/ui/dialog.h"
#include "content/ui/flourishes.h"
#include "game/panels/ads_break_ui.h"

namespace content::panels {
namespace {

using namespace ui;
using game::AdsBreakUI;

constexpr std::array kLadder{10'000, 100'000, 750'000, 5'000'000, 25'000'000};  ///< Gold.
constexpr Vec2 kTile{128, 176};
constexpr float kTileRadius = 20;

game::RewardAdsBreak& AddRung(SceneObject& row, int index, AdsBreakUI& panel) {
  const Theme& theme = CurrentTheme();
  SceneObject& tile = AddElement(row, "Rung", Placement::Flowing(kTile));
  Slab(tile, Tone::Sea, kTileRadius);
  auto& reward = tile.Add<game::RewardAdsBreak>();
  reward.rewardAmount = kLadder.at(index);

  // Within a tile the layers are added from back to front: highlight, coins and amount, the
  // claimed cover, and last the button.
  SceneObject& highlight = AddElement(tile, "Highlight");
  Slab(highlight, Tone::Accent, kTileRadius);
  Glow(highlight, kTile.x, engine::kWhite.WithAlpha(0.7f));
  Pulse(highlight, 1.07f);
  reward.effectUI = highlight;

  // The index counts from 0, so the five rungs ask for piles of 1 to 5.
  Pin(CoinPile(tile, index + 1, 56), anchor::kCentre, {0, 14});
  reward.textCash = Pin(Label(tile, "", {.size = 34}), anchor::kBottom, {0, 14});

  // The cover and its check mark are one object, so switching it on or off handles both.
  reward.backgroundBlack = Box(tile, "Claimed", {.color = theme.shade, .radius = kTileRadius}).Object();
  Pin(Badge(*reward.backgroundBlack, "check", 64, Tone::Go), anchor::kCentre, {0, 14});

  // The button is clear, so that a rung which is out of reach is not dimmed with it.
  reward.claimButton = AddElement(tile, "Claim rung").Add<engine::UiButton>();
  // Both captured references are to components under the same root as the button. Registering with
  // the panel's address ties the handler to the panel.
  reward.claimButton->onClick.Add(&panel, [&panel, &reward] { panel.OnClaimInter(reward); });
  return reward;
}

}  // namespace

void BuildAdsBreak(SceneObject& root) {
  auto& panel = root.Add<AdsBreakUI>();
  panel.IsModal = true;
  const DialogParts dialog = Dialog(panel, {.title = "Ad Break", .icon = "gift", .tone = Tone::Reward});
  dialog.close->OnClick().Add(&panel, &AdsBreakUI::OnCloseBtnClick);

  BodyText(dialog.body, "Catch your breath! Each break pays more.");
  SceneObject& ladder = Row(dialog.body, {.gap = 16, .padding = {0, 10}});
  // Rung i must stay at position i, as the amounts rise along the list.
  for (int i = 0; i < std::ssize(kLadder); ++i) panel.rewardAdsBreaks.emplace_back(AddRung(ladder, i, panel));

  SceneObject& buttons = Row(dialog.body, {.padding = {0, 4}});
  panel.claimBtn = TextButton<engine::UiButton>(buttons, "Claim", {.tone = Tone::Go, .width = 240});
  panel.claimRewardBtn = TextButton<engine::UiButton>(buttons, "Claim x3", {.tone = Tone::Reward, .icon = "movie"});
}

}  // namespace content::panels
