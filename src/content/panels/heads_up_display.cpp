/*
 * Lays out the controls shown during play: the stick, the action buttons, the prompt and a column
 * of side buttons. The builders fill in the references of InGameUI and otherBtnUI, which both sit
 * on the root, and connect each button to a method of one of them. The stick and the jump button
 * are also handed to the shared DesktopControls, so that keys can work them as a finger does.
 */
#include "content/panels/panel_layouts.h"
#include "content/ui/buttons.h"
#include "content/ui/stick.h"
#include "engine/core/shared.h"
#include "game/controls/joystick_custom.h"
#include "game/hud/in_game_ui.h"
#include "game/hud/other_btn_ui.h"

namespace content::panels {
namespace {

using namespace ui;
using engine::DesktopControls;
using game::InGameUI;
using game::otherBtnUI;

constexpr Vec2 kStickZone{0.42f, 0.6f};  ///< The share of the screen in which a finger takes the stick.
constexpr Vec2 kStickCentre{165, 150};
constexpr float kStickSize = 190;
constexpr float kStickTravel = 62;
constexpr int kSlowModeLevel = 40;

// From the bottom right corner.
constexpr Vec2 kJumpCentre{-115, 115};
// Shared by the Interact and Sell buttons, which have the same size and so cover each other
// exactly.
constexpr Vec2 kActionCentre{-275, 100};
constexpr Vec2 kDropCentre{-225, 235};

/// One for each `InteractUIType` from `Catch` on.
constexpr std::array kPromptIcons{"package-up", "currency-usd", "incognito", "package-down",
                                  "gift",       "cart",         "autorenew"};

/// Acts as the finger lands: a jump cannot wait for the release.
class InstantButton : public engine::UiButton {
 public:
  void OnPointerDown(const engine::PointerEvent& event) override {
    // The base class still handles the press before the action is raised.
    UiButton::OnPointerDown(event);
    onClick.Raise();
  }
  // Left empty on purpose: the action was already raised on the press, and the base class's click
  // would raise it a second time on release.
  void OnPointerClick(const engine::PointerEvent& /*event*/) override {}
};

game::JoystickCustom& AddJoystick(SceneObject& area) {
  // The zone that takes the finger is much larger than the stick drawn in it, which is what the
  // dynamic mode needs.
  SceneObject& zone = AddElement(area, "Joystick", {.anchorMax = kStickZone});
  const auto [base, handle] = Stick(zone, kStickCentre, kStickSize);
  auto& joystick = zone.Add<game::JoystickCustom>();
  joystick.joystickBase = engine::UiRect::Of(base);
  joystick.joystickHandle = engine::UiRect::Of(handle);
  joystick.handleRange = kStickTravel;
  joystick.mode = game::JoystickCustom::JoystickMode::Dynamic;
  // Replaces whatever the shared controls pointed to before, so the stick built last is the one
  // that keys move.
  engine::Shared<DesktopControls>().joystick = KeyTarget(base);
  return joystick;
}

game::TagInteractUI& AddPrompt(SceneObject& root) {
  // The first icon and the empty text merely fill the chip until the prompt has something to show.
  SceneObject& chip = Named(Chip(root, kPromptIcons[0], ""), "Prompt");
  // With the pivot at the bottom, the chip stands on the point it is placed at instead of being
  // centred over it.
  engine::UiRect::Of(PinCentre(chip, anchor::kCentre)).pivot = anchor::kBottom;
  auto& prompt = chip.Add<game::TagInteractUI>();
  prompt.showTxt = TextOf(chip);
  prompt.showTxt->SetFontSize(kSmallText);
  prompt.interactImg = chip.GetInChildren<engine::UiImage>();
  prompt.interactImg->tint = CurrentTheme().gold;
  // Keeps the order of kPromptIcons, on which the match between type and picture depends.
  for (const char* icon : kPromptIcons) prompt.listSpr.push_back(engine::Picture::Icon(icon));
  return prompt;
}

void AddActionButtons(SceneObject& area, InGameUI& display) {
  // Takes the options by value, so it can make each button round without every call having to say
  // so. Positions count from the bottom right corner, which is why x is negative in the centres.
  const auto add = [&](const char* icon, IconButtonOptions options, Vec2 centre, auto action) -> SceneObject& {
    options.round = true;
    auto& button = PinCentre(IconButton<InstantButton>(area, icon, options), anchor::kBottomRight, centre);
    button.onClick.Add(&display, action);
    return button.Object();
  };
  SceneObject& jump =
      add("arrow-up-bold", {.tone = Tone::Accent, .size = 140, .caption = "Jump"}, kJumpCentre, &InGameUI::Jump);
  engine::Shared<DesktopControls>().jumpButton = KeyTarget(jump);

  display.buttonInteract =
      Named(add("cursor-pointer", {.tone = Tone::Go, .size = 116}, kActionCentre, &InGameUI::Interact), "Interact");
  display.buttonDrop =
      add("arrow-down-bold", {.tone = Tone::Danger, .size = 84, .caption = "Drop"}, kDropCentre, &InGameUI::Drop);
  // Hidden at first. The display holds the reference with which to show it.
  display.buttonDrop->SetActive(false);

  // A ring button in place of an InstantButton, as this action asks for a hold and must not fire
  // when the finger lands.
  auto& sell = RingButton(area, "currency-usd", {.tone = Tone::Danger, .size = 116, .caption = "Hold"});
  display.sellBtn = Named(PinCentre(sell, anchor::kBottomRight, kActionCentre), "Sell");
}

void AddSlowSwitch(SceneObject& column, otherBtnUI& buttons) {
  // The default icon size is given here because the toggle is a plain element, and its two faces
  // need a place as large as the other buttons in the column.
  SceneObject& toggle = AddElement(column, "Slow mode", Placement::Flowing(Vec2(IconButtonOptions().size)));
  buttons.ToggleSlowModeOn = IconButtonFace(toggle, "walk", {.tone = Tone::Muted, .caption = "Slow"});
  buttons.ToggleSlowModeOff = IconButtonFace(toggle, "run", {.tone = Tone::Go, .caption = "Fast"});
  buttons.ToggleSlow = toggle;
  buttons.levelToToggleSlow = kSlowModeLevel;
  // One button on the parent serves both faces, so a press reaches ToggleMode whichever of them is
  // showing.
  toggle.Add<widgets::MasterButton>().OnClick().Add(&buttons, &otherBtnUI::ToggleMode);
}

void AddSideButtons(SceneObject& area, otherBtnUI& buttons) {
  SceneObject& column = Pin(Column(area, {.gap = 20}), anchor::kTopRight, {-kScreenMargin - 8, -14});
  Named(IconButton(column, "settings"), "Settings").OnClick().Add(&buttons, &otherBtnUI::ShowSettingUI);
  IconButton(column, "tshirt-crew", {.tone = Tone::Accent, .caption = "Skins"})
      .OnClick()
      .Add(&buttons, &otherBtnUI::SkinBtn);
  IconButton(column, "autorenew", {.tone = Tone::Reward, .caption = "Rebirth"})
      .OnClick()
      .Add(&buttons, &otherBtnUI::RebirthBtn);
  AddSlowSwitch(column, buttons);
}

}  // namespace

void BuildHeadsUpDisplay(SceneObject& root) {
  auto& display = root.Add<InGameUI>();
  // The prompt hangs from the root and not from the safe area, so it is not part of the layout
  // stored below and does not vanish with it.
  display.tagInteractUI = AddPrompt(root);

  SceneObject& area = SafeArea(root);
  display.mobibleLayout = area;
  display.joystickCustom = AddJoystick(area);
  AddActionButtons(area, display);
  AddSideButtons(area, root.Add<otherBtnUI>());

  auto& cheats = PinCentre(IconButton(area, "bug", {.tone = Tone::Muted}), anchor::kBottom, {0, 60});
  cheats.OnClick().Add(&display, &InGameUI::ShowCheat);
  // The display keeps the button's object, so it can show or hide the way into the cheats.
  display.cheatBtn = cheats.Object();
}

}  // namespace content::panels
