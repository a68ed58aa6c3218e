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

constexpr float kTopRow = -42;  ///< The middle of the money and of the countdown, from the top.

/// A dark pill with a badge over its left end. Returns its text.
engine::UiText& Readout(SceneObject& parent, std::string name, std::string icon, Tone tone, Vec2 size) {
  const engine::BoxStyle plate{.color = CurrentTheme().shade, .radius = kPill};
  SceneObject& pill = Box(parent, std::move(name), plate, Placement::Flowing(size)).Object();
  Pin(Badge(pill, std::move(icon), size.y + 4, tone), anchor::kLeft, {-4, 3});
  auto& text = Label(pill, "", {.size = size.y * 0.64f, .width = size.x - size.y - 16});
  return Pin(text, anchor::kRight, {-12, 0});
}

SceneObject& PillOf(engine::Text& readout) { return *readout.Object().Parent(); }

game::ShowInforData& AddInfoBlock(SceneObject& area) {
  constexpr Vec2 kLevelSize{184, 38};
  SceneObject& block = AddElement(area, "Info");
  auto& info = block.Add<game::ShowInforData>();

  info.textCash = Readout(block, "Money", "cash", Tone::Go, {220, 56});
  info.textCash->SetColor(CurrentTheme().gold);
  PinCentre(PillOf(*info.textCash), anchor::kTop, {0, kTopRow}).Add<engine::Canvas>(order::kWallet);

  SceneObject& levels =
      Pin(Column(block, {.gap = 12}), anchor::kTopLeft, {kScreenMargin, -kBannerSize.y - kScreenMargin});
  info.textSpeed = Readout(levels, "Speed level", "run", Tone::Sea, kLevelSize);
  info.textJump = Readout(levels, "Jump level", "arrow-up-bold", Tone::Accent, kLevelSize);

  auto& rebirth = block.Add<game::RebirthText>();
  rebirth.upgradeDataSO = &GameCatalogs().upgrades;
  rebirth.rebirthValueText = Readout(levels, "Multiplier", "autorenew", Tone::Reward, kLevelSize);
  return info;
}

void AddCelestialCountdown(SceneObject& area) {
  engine::UiText& time = Readout(area, "Next Celestial", "star", Tone::Reward, {146, 42});
  SceneObject& pill = PinCentre(PillOf(time), anchor::kTopRight, {-208, kTopRow});
  PinCentre(Label(pill, "Next Celestial", {.size = 19}), anchor::kBottom, {6, -16});
  pill.Add<game::ShowTimeBrRemain>().text = time;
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
  overlay.countDownText->Object().SetActive(false);
  AddCelestialCountdown(area);
}

}  // namespace

void BuildSceneOverlay() { engine::Instantiate({"Overlay", BuildOverlay}); }

}  // namespace content
