#include "content/panels/panel_layouts.h"
#include "content/ui/dialog.h"
#include "content/ui/flourishes.h"
#include "game/panels/ads_break_ui.h"

namespace content::panels {
namespace {

using namespace ui;
using game::AdsBreakUI;

struct Rung {
  int gold;
  const char* icon;
};

constexpr Rung kLadder[] = {
    {10'000, "coin"}, {100'000, "cash"}, {750'000, "cash-multiple"}, {5'000'000, "gift"}, {25'000'000, "crown"}};
constexpr Vec2 kTile{128, 176};
constexpr float kTileRadius = 20;

game::RewardAdsBreak& AddRung(SceneObject& row, const Rung& rung, AdsBreakUI& panel) {
  const Theme& theme = CurrentTheme();
  SceneObject& tile = AddElement(row, "Rung", Placement::Flowing(kTile));
  Slab(tile, Tone::Sea, kTileRadius);
  auto& reward = tile.Add<game::RewardAdsBreak>();
  reward.rewardAmount = rung.gold;

  SceneObject& highlight = AddElement(tile, "Highlight");
  Slab(highlight, Tone::Accent, kTileRadius);
  Sunburst(highlight, kTile.x - 12, engine::kWhite.WithAlpha(0.3f));
  Pulse(highlight, 1.07f);
  reward.effectUI = highlight;

  Pin(Icon(tile, rung.icon, 80, theme.gold), anchor::kCentre, {0, 18});
  reward.textCash = Pin(Label(tile, "", {.size = 34}), anchor::kBottom, {0, 14});

  reward.backgroundBlack = Box(tile, "Claimed", {.color = theme.shade, .radius = kTileRadius}).Object();
  Badge(*reward.backgroundBlack, "check", 64, Tone::Go);

  // The button is clear, so that a rung which is out of reach is not dimmed with it.
  reward.claimButton = AddElement(tile, "Claim rung").Add<engine::UiButton>();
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
  for (const Rung& rung : kLadder) panel.rewardAdsBreaks.emplace_back(AddRung(ladder, rung, panel));

  SceneObject& buttons = Row(dialog.body, {.padding = {0, 4}});
  panel.claimBtn = TextButton<engine::UiButton>(buttons, "Claim", {.tone = Tone::Go, .width = 240});
  panel.claimRewardBtn = TextButton<engine::UiButton>(buttons, "Claim x3", {.tone = Tone::Reward, .icon = "movie"});
}

}  // namespace content::panels
