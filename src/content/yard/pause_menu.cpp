/*
 * Builds a pause menu as a screen stack plus a switch object that the pause component holds.
 * Activating the switch shows the screen and hands it the pause component; deactivating it hides
 * the screen again. The resume button ends the pause through that same component.
 */
#include "content/yard/pause_menu.h"

#include "content/ui/dialog.h"
#include "widgets/effects/pop_up_scale.h"
#include "widgets/screen_stack/screen_manager.h"

namespace content::yard {
namespace {

using namespace ui;
using namespace widgets::ScreenStack;

/// A plain screen: the animated ones mostly wait on game time, which stands still.
class PauseScreen : public BaseScreen {
 public:
  // The cast throws unless the data is exactly a Ref to the pause component, so the switch has to
  // pass its `pause` as that type.
  void Resume() { std::any_cast<engine::Ref<character::PauseComponent>>(transitionData)->OnPause(false); }
};

/// Shows the pause screen for as long as its own object is active.
class PauseScreenSwitch : public engine::Component {
 public:
  engine::Ref<character::PauseComponent> pause;

 protected:
  void OnEnable() override { screen_ = ScreenManager::Instance->Show<PauseScreen>(pause); }

  void OnDisable() override {
    if (screen_ && ScreenManager::Instance) screen_->HideScreen();
  }

 private:
  engine::Ref<PauseScreen> screen_;
};

void BuildPauseScreen(SceneObject& root, std::string_view help) {
  auto& screen = root.Add<PauseScreen>();
  Backdrop(root);
  SceneObject& card = Card(root, Tone::Sea, engine::Flow::Column, {.padding = Vec2(2 * kGap)});
  card.Add<widgets::PopUpScale>();
  Label(card, "Paused", {.size = kTitleText});
  Label(card, help, {.size = kSmallText});
  TextButton<engine::UiButton>(card, "Resume", {.icon = "play"}).onClick.Add(&screen, &PauseScreen::Resume);
}

}  // namespace

void AddPauseMenu(SceneObject& canvas, character::PauseComponent& pause, std::string_view help) {
  // The text is copied because the builder is kept in the prefab, and a view could outlive its
  // string.
  const engine::Prefab menu("Pause menu",
                            [text = std::string(help)](SceneObject& root) { BuildPauseScreen(root, text); });
  // This builder holds `menu` by reference, so the stack has to be instantiated before the
  // function returns.
  const engine::Prefab stack("Screens", [&menu](SceneObject& root) {
    engine::UiRect::Of(root);
    root.Add<ScreenManager>().allScreens.emplace_back(AddScreenTemplate<PauseScreen>(menu));
  });
  engine::Instantiate(stack, &canvas);

  pause.pauseMenu = canvas.AddChild("Pause switch");
  // Switched off before the component goes on, so that OnEnable does not show a screen while
  // `pause` is still unset.
  pause.pauseMenu->SetActive(false);
  pause.pauseMenu->Add<PauseScreenSwitch>().pause = pause;
}

}  // namespace content::yard
