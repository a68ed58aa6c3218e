/*
 * Lays out the settings dialog, with a framed space for an advertisement beside it. Each setting
 * is one row made by `SettingRow`, to which a switch or a slider is added at the end. A switch
 * calls a toggle method of `SettingUI`, and the panel holds the on and off looks of each switch so
 * that it can show the right one.
 */
#include "content/panels/house_cards.h"
#include "content/panels/panel_layouts.h"
#include "content/ui/controls.h"
#include "content/ui/dialog.h"
#include "content/ui/flourishes.h"
#include "game/panels/setting_ui.h"

namespace content::panels {
namespace {

using namespace ui;
using game::SettingUI;

SceneObject& SettingRow(SceneObject& body, std::string_view name, std::string icon) {
  SceneObject& row = Well(body);
  Badge(row, std::move(icon), 54, Tone::Sea);
  BodyText(row, name);
  // Takes up the free width, so that whatever the caller adds next ends up at the far end of the
  // row.
  Spacer(row);
  return row;
}

/// Returns its on and off looks.
std::pair<SceneObject&, SceneObject&> AddSwitch(SceneObject& body, const char* name, std::string icon, SettingUI& panel,
                                                void (SettingUI::*toggle)()) {
  // The switch does not keep a state here. A click only calls `toggle`, and the two looks go back
  // to the caller for the panel to show or hide.
  const SwitchFace face = Switch(SettingRow(body, name, std::move(icon)), name);
  face.object.Add<widgets::MasterButton>().OnClick().Add(&panel, toggle);
  return {face.on, face.off};
}

void AddZoom(SceneObject& body) {
  SceneObject& row = SettingRow(body, "Zoom", "magnify");
  auto& zoom = Slider(row, "Zoom", 210).Object().Add<game::CameraZoomSlider>();
  zoom.textValue = Named(BodyText(row, "", {.width = 50}), "Zoom value");
}

/// Frames the medium rectangle, which lies against the middle of the screen's left edge.
SceneObject& AddAdvertisementTab(SceneObject& row) {
  // A little larger than the advertisement it surrounds: 300 by 250 becomes 314 by 278. The
  // negative inset below carries the frame beyond the tab on one side.
  SceneObject& tab = AddElement(row, "Advertisement tab", Placement::Flowing(kRectangleSize + Vec2(14, 28)));
  Slab(AddElement(tab, "Frame", Placement::Inset(-2 * kGap, 0, 0, 0)), Tone::Sea, 24);
  return tab;
}

}  // namespace

void BuildSettings(SceneObject& root) {
  auto& panel = root.Add<SettingUI>();
  panel.IsModal = true;
  panel.configConstants = &services::ConfigConstants::Required();
  panel.bg = Backdrop(root);

  SceneObject& row = Stack(SafeArea(root), engine::Flow::Row, {.gap = 0}).Object();
  // Must come before the dialog's spacer, because the row places its children in the order they
  // are added.
  panel.mrecTab = AddAdvertisementTab(row);
  // The dialog does not dim the world itself, as the backdrop held in `panel.bg` is already there.
  // It is laid out in the spacer, so it gets the width that the tab leaves.
  const DialogParts dialog =
      Dialog(panel, {.title = "Settings", .icon = "settings", .width = 580, .dimsWorld = false, .room = &Spacer(row)});
  dialog.close->OnClick().Add(&panel, &SettingUI::Close);

  SceneObject& body = dialog.body;
  std::tie(panel.musicActive, panel.musicDisable) =
      AddSwitch(body, "Music", "music-note", panel, &SettingUI::ToggleMusic);
  std::tie(panel.soundActive, panel.soundDisable) =
      AddSwitch(body, "Sound", "volume-high", panel, &SettingUI::ToggleSound);
  std::tie(panel.vibrateActive, panel.vibrateDisable) =
      AddSwitch(body, "Vibration", "vibrate", panel, &SettingUI::ToggleVibrate);
  AddZoom(body);
}

}  // namespace content::panels
