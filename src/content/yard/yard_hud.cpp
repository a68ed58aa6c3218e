/*
 * Lays the controls and readouts over the screen and ties them to one player. A control is first
 * drawn as a plain element and then given the component that acts on the player. The stick and the
 * jump button are also handed to the shared desktop controls as targets, while the other actions
 * have their keys on the player itself. The column for hints is returned empty, for the stations
 * to fill.
 */
#include "content/yard/yard_hud.h"

#include "character/components/health_bar_ui.h"
#include "character/controllers/mobile_button.h"
#include "character/controllers/mobile_joystick.h"
#include "content/ui/buttons.h"
#include "content/ui/labels.h"
#include "content/ui/stick.h"
#include "content/ui/surfaces.h"
#include "content/yard/pause_menu.h"
#include "engine/core/shared.h"
#include "engine/device/desktop_controls.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_control.h"
#include "game/controls/camera_controll_mobile.h"

namespace content::yard {
namespace {

using namespace ui;
using InputButton = character::MobileButton::InputButton;

constexpr float kMargin = 28;
constexpr float kStickSize = 220;
constexpr Vec2 kStickCentre{175, 165};
constexpr float kHandleTravel = 0.6f;
constexpr Vec2 kHealthBarSize{260, 28};
constexpr float kHintLift = 110;
constexpr engine::Color kPressedTint{0.7f, 0.7f, 0.7f, 1};

// The defaults fit the ordinary buttons, so the table gives a size and a tone for Jump alone.
struct ActionButton {
  InputButton kind;
  const char* icon;
  const char* caption;
  Vec2 centre;  ///< From the bottom right corner.
  float size = 80;
  Tone tone = Tone::Sea;
};

// Offsets run left and up from the corner: Jump's centre lies 115 to the left of it and 120 above,
// and with a size of 136 its edge stays 115 - 68 = 47 from the side of the area.
constexpr ActionButton kActionButtons[] = {
    {InputButton::Jump, "arrow-up-bold", "Jump", {-115, 120}, 136, Tone::Accent},
    {InputButton::Roll, "rotate-right", "Roll", {-255, 80}},
    {InputButton::Crouch, "chevron-down", "Crouch", {-245, 195}},
    {InputButton::Crawl, "chevron-double-down", "Crawl", {-360, 80}},
    {InputButton::Zoom, "target", "Strafe", {-350, 195}},
    {InputButton::Interact, "hand-pointing-right", "Grab", {-75, 270}},
    {InputButton::Drop, "download", "Drop", {-175, 295}},
};

// Plain text, not derived from the bindings: a change to `kKeys` in yard_figures.cpp needs the
// same change here.
constexpr std::string_view kKeyHelp =
    "WASD run, Shift walk, Space jump<br>C crouch, Z crawl, R roll, Q strafe<br>E grab, X drop, Esc pause";

void AddStick(SceneObject& area, SceneObject& player) {
  const auto [base, handle] = Stick(area, kStickCentre, kStickSize);
  auto& stick = base.Add<character::MobileJoystick>();
  stick.player = player;
  stick.m_BackgroundRect = engine::UiRect::Of(base);
  stick.m_HandleStickRect = engine::UiRect::Of(handle);
  stick.m_MoveRange = kHandleTravel;
  // The desktop controls are shared and hold one stick, so each new set of controls puts its own
  // in place of the last.
  engine::Shared<engine::DesktopControls>().joystick = KeyTarget(base);
}

// Needs a child called "Face" with a box on it, which becomes the target for the pressed tint.
// Returns the same face, so that the call can stand inside one that places it.
SceneObject& Wire(SceneObject& face, InputButton kind, SceneObject& player) {
  auto& button = face.Add<character::MobileButton>();
  button.Button = kind;
  button.player = player;
  button.m_TargetGraphic = face.Find("Face")->Get<engine::UiBox>();
  button.PressedColor = kPressedTint;
  return face;
}

void AddActionButtons(SceneObject& area, SceneObject& player) {
  // These names bind by position and have to follow the order of the fields in ActionButton.
  for (const auto& [kind, icon, caption, centre, size, tone] : kActionButtons) {
    SceneObject& face = IconButtonFace(area, icon, {.tone = tone, .size = size, .round = true, .caption = caption});
    PinCentre(Wire(face, kind, player), anchor::kBottomRight, centre);
    if (kind == InputButton::Jump) engine::Shared<engine::DesktopControls>().jumpButton = KeyTarget(face);
  }
}

void AddHealthBar(SceneObject& area, SceneObject& player) {
  const Theme& theme = CurrentTheme();
  const Theme::Surface& red = theme.Of(Tone::Danger);
  SceneObject& row = Pin(Row(area, {.gap = kGap / 2}), anchor::kTopLeft, {kMargin, -kMargin});
  Icon(row, "heart").tint = red.top;
  // The track has a fixed size, and the fill stretches to it less a rim, so a change of
  // `kHealthBarSize` carries over to both.
  SceneObject& track =
      Box(row, "Health", {.color = theme.ink, .radius = kPill}, Placement::Flowing(kHealthBarSize)).Object();

  auto& bar = track.Add<character::HealthBarUI>();
  bar.healthBar =
      Box(track, "Fill", {.color = red.top, .bottomColor = red.bottom, .radius = kPill}, Placement::Filling(kRim));
  bar.characterHealth = player.Get<character::Health>();
}

}  // namespace

// The player must already have its health and pause components; the latter is dereferenced without
// a check.
SceneObject& AddHud(SceneObject& player) {
  SceneObject& screen = engine::CreateObject("Yard controls");
  screen.Add<engine::Canvas>(order::kReadouts);
  screen.Add<game::CameraControllMobile>().player = player;

  SceneObject& area = SafeArea(screen);
  AddStick(area, player);
  AddActionButtons(area, player);
  AddHealthBar(area, player);
  Pin(Wire(IconButtonFace(area, "pause", {}), InputButton::Pause, player), anchor::kTopRight, Vec2(-kMargin));
  // Hung from the canvas and not from the safe area, so the menu is not confined to that area.
  AddPauseMenu(screen, *player.Get<character::PauseComponent>(), kKeyHelp);
  return Pin(Named(Column(area), "Hints"), anchor::kTop, {0, -kHintLift});
}

}  // namespace content::yard
