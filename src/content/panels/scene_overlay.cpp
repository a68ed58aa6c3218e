/*
 * Builds the overlay of the game scene: a root with its canvas, the swipe component and `SubUI`,
 * and below it the money, the levels, the multiplier and the countdowns. `AddReadout` makes the
 * dark pill that these figures share, and its callers add an emblem and choose the place. The
 * texts start empty and are handed to the game components that own them. `SubUI` reaches the money
 * and levels through the `ShowInforData` that `AddInfoBlock` returns.
 */
#include "content/panels/scene_overlay.h"

#include "content/catalogs.h"
#include "content/panels/house_cards.h"
#include "content/ui/flourishes.h"
#include "engine/ui/canvas.h"
#include "game/controls/camera_controll_mobile.h"
#include "game/hud/sub_ui.h"

namespace content {
namespace {

using namespace ui;

// Negative, because offsets from a top anchor count upwards.
constexpr float kTopRow = -42;  ///< The middle of the money and of the countdown, from the top.

constexpr Vec2 kMoneySize{220, 54};
constexpr Vec2 kLevelSize{184, 38};

// Both parts of a finished readout: the pill to place or decorate, and the text to fill.
struct Readout {
  SceneObject& pill;
  engine::UiText& text;
};

/// A dark pill with room for an emblem over its left end.
Readout AddReadout(SceneObject& parent, std::string name, Vec2 size) {
  const engine::BoxStyle plate{.color = CurrentTheme().ink.WithAlpha(0.9f), .radius = kPill};
  SceneObject& pill = Box(parent, std::move(name), plate, Placement::Flowing(size)).Object();
  // Text size and width follow from the pill, leaving a square of its height for the emblem and 16
  // units to spare. The money pill of 220 by 54 gets letters of 34.56 and a width of 150.
  auto& text = Label(pill, "", {.size = size.y * 0.64f, .width = size.x - size.y - 16});
  return {pill, Pin(text, anchor::kRight, {-12, 0})};
}

Readout AddReadout(SceneObject& parent, std::string name, Vec2 size, std::string icon, Tone tone) {
  const Readout readout = AddReadout(parent, std::move(name), size);
  // The badge is 6 units larger than the pill is high, so it stands out over the edge: 44 on a
  // level pill of 38.
  Pin(Badge(readout.pill, std::move(icon), size.y + 6, tone), anchor::kLeft, {-4, 3});
  return readout;
}

engine::Text& AddMoney(SceneObject& block) {
  const auto [pill, text] = AddReadout(block, "Money", kMoneySize);
  Pin(Coin(pill, kMoneySize.y + 10), anchor::kLeft, {-8, 0});
  // The money has a canvas of its own with a separate order, so its layer can differ from that of
  // the other readouts.
  PinCentre(pill, anchor::kTop, {0, kTopRow}).Add<engine::Canvas>(order::kWallet);
  text.SetColor(CurrentTheme().gold);
  return text;
}

void AddCelestialCountdown(SceneObject& block) {
  const auto [pill, time] = AddReadout(block, "Next Celestial", {146, 40}, "star", Tone::Reward);
  PinCentre(pill, anchor::kTopRight, {-208, kTopRow - 6}).Add<game::ShowTimeBrRemain>().text = time;
  PinCentre(Label(pill, "Next Celestial", {.size = 18}), anchor::kTop, {10, 12});
}

game::ShowInforData& AddInfoBlock(SceneObject& area) {
  SceneObject& block = AddElement(area, "Info");
  auto& info = block.Add<game::ShowInforData>();
  info.textCash = AddMoney(block);
  AddCelestialCountdown(block);

  // Starts below the height of a banner plus the margin, which keeps the levels clear of a banner
  // in that corner. A change to `kBannerSize` moves them along.
  SceneObject& levels =
      Pin(Column(block, {.gap = 14}), anchor::kTopLeft, {kScreenMargin, -kBannerSize.y - kScreenMargin});
  info.textSpeed = AddReadout(levels, "Speed level", kLevelSize, "run", Tone::Sea).text;
  info.textJump = AddReadout(levels, "Jump level", kLevelSize, "arrow-up-bold", Tone::Accent).text;

  auto& rebirth = block.Add<game::RebirthText>();
  rebirth.upgradeDataSO = &GameCatalogs().upgrades;
  rebirth.rebirthValueText = AddReadout(levels, "Multiplier", kLevelSize, "autorenew", Tone::Reward).text;
  return info;
}

void BuildOverlay(SceneObject& root) {
  root.Add<engine::Canvas>(order::kReadouts);
  root.Add<game::CameraControllMobile>();

  SceneObject& area = SafeArea(root);
  auto& overlay = root.Add<game::SubUI>();
  overlay.colorRarityData = &GameCatalogs().rarityColors;
  overlay.inforData = AddInfoBlock(area);
  overlay.nameZoneText = Named(PinCentre(Label(area, "", {.size = kTitleText}), anchor::kTop, {0, -108}), "Zone name");
  overlay.countDownText = Named(PinCentre(Label(area, "", {.size = 120}), anchor::kCentre, {0, 90}), "Countdown");
  // Hidden at the start, unlike the zone name. It has to be activated before a text set on it can
  // be seen.
  overlay.countDownText->Object().SetActive(false);
}

}  // namespace

void BuildSceneOverlay() { engine::Instantiate({"Overlay", BuildOverlay}); }

}  // namespace content
