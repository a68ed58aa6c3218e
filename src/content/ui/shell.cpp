/*
 * Provides the prefabs of two top-level objects: the router that shows panels, and the toast. Each
 * builder adds a canvas with its own order, then the widget component, and then the elements that
 * the component refers to.
 */
#include "content/ui/shell.h"

#include "content/ui/dialog.h"
#include "engine/core/resources.h"
#include "engine/ui/canvas.h"
#include "widgets/effects/pop_up_scale.h"
#include "widgets/master_ui.h"
#include "widgets/toast/toast_ui_script.h"

namespace content {
namespace {

using namespace ui;

constexpr Vec2 kToastOffset{0, -170};

void BuildPanelRouter(SceneObject& root, const std::vector<engine::Prefab>& panels) {
  root.Add<engine::Canvas>(order::kPanels);
  auto& router = root.Add<widgets::MasterUI>();
  router._screens = panels;
  router.screenParent = engine::AddElement(root, "Panels");

  // Added after the parent of the panels, so that it covers them. It takes the look of a backdrop
  // in solid ink, and is inactive at first because it would block touches.
  router.transition = Named(Backdrop(root), "Transition");
  router.transition->Object().Get<engine::UiBox>()->style.color = CurrentTheme().ink;
  router.transition->Object().SetActive(false);
}

void BuildToast(SceneObject& root) {
  const Theme& theme = CurrentTheme();
  // Registered before the script is added, so that the settings are there from its start.
  engine::Resources().Add(widgets::ToastUISo::kResourceName,
                          widgets::ToastUISo{.FontMaterial = theme.TextOutline(), .FontSize = theme.toastFontSize});
  root.Add<engine::Canvas>(order::kToast);
  auto& toast = root.Add<widgets::ToastUIScript>();

  SceneObject& box =
      PinCentre(Named(Row(SafeArea(root), {.size = {0, 64}, .padding = {32, 0}}), "Toast"), anchor::kTop, kToastOffset);
  box.Add<widgets::PopUpScale>().scaleDuration = 0.2f;
  toast.goContainer = box;
  // Glow, pill and text are added in this order to lie on top of one another.
  toast.rectGlow = engine::UiRect::Of(Glow(box, 90, engine::kWhite.WithAlpha(0.35f)).Object());
  Box(box, "Pill",
      {.color = theme.ink, .radius = kPill, .borderWidth = kRim, .borderColor = theme.Of(Tone::Accent).top});
  toast.txtContent = Label(box, "");
}

}  // namespace

engine::Prefab PanelRouterPrefab(std::vector<engine::Prefab> panels) {
  // The prefab owns the list, and each build copies it to the router, so it can be built more than
  // once.
  return {"MasterUI", [panels = std::move(panels)](SceneObject& root) { BuildPanelRouter(root, panels); }};
}

engine::Prefab ToastPrefab() { return {"ToastUI", BuildToast}; }

}  // namespace content
