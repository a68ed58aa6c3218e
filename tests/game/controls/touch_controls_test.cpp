/*
 * Sends simulated fingers to the on-screen stick and the swipe area and checks what reaches the
 * player. Both controls send messages to the object registered with GameControl, where a Receiver
 * keeps the latest move and look. The fixture therefore builds the screen, registers the player
 * and lets one frame pass before a test touches anything. Several tests end an input without
 * lifting the finger, since the player would otherwise keep moving or turning.
 */
#include "content/ui/shell.h"
#include "engine/ui/canvas.h"
#include "game/bases/game_control.h"
#include "game/controls/camera_controll_mobile.h"
#include "game/controls/joystick_custom.h"
#include "support/fingers.h"
#include "widgets/master_ui.h"

namespace game {
namespace {

using engine::Placement;
using engine::SceneObject;
using engine::Vec2;
using support::Finger;
using support::IsNear;

constexpr Vec2 kBase{200, 150};

// Keeps the last value of each message. A zero after a release therefore shows that the control
// has sent one, not merely that it fell silent.
struct Receiver : engine::Component {
  void OnMessage(const engine::Message& message) override {
    if (message.name == "OnMove") move = message.As<Vec2>();
    if (message.name == "OnLook") look = message.As<engine::Motion>().vector;
  }

  Vec2 move{0};
  Vec2 look{0};
};

/// The stick takes the lower left of the screen, and a button lies at the top right.
class TouchControls : public support::EngineTest {
 protected:
  TouchControls() {
    screen.Add<engine::Canvas>();
    // The base is 200 wide, so the handle can travel 100 from its middle, which is the factor
    // between input and handle position in the tests.
    SceneObject& base =
        AddElement(stick.Object(), "Base", Placement::Centred(engine::anchor::kBottomLeft, kBase, Vec2(200)));
    stick.joystickBase = engine::UiRect::Of(base);
    stick.joystickHandle = engine::UiRect::Of(AddElement(base, "Handle", Placement::Flowing(Vec2(80))));
    SceneObject& button =
        AddElement(screen, "Button", Placement::Pinned(engine::anchor::kTopRight, Vec2(0), Vec2(100)));
    engine::UiRect::Of(button).blocksTouches = true;
    Step();

    // Switched off, the controller only registers the player and sets no match up.
    const engine::Prefab match("Match", [](SceneObject& root) { GameControl::Global = root.Add<GameControl>(); });
    engine::InstantiateInactive(match);
    GameControl::Global->SubcribePlayer(player.Object());
  }

  // Members are built in this order and before the constructor body runs: the screen has to exist
  // before the stick and the swipe are put on it.
  Receiver& player = support::Make<Receiver>();
  SceneObject& screen = engine::CreateObject("Screen");
  JoystickCustom& stick =
      AddElement(screen, "Stick", Placement::Pinned(engine::anchor::kBottomLeft, Vec2(0), Vec2(500)))
          .Add<JoystickCustom>();
  CameraControllMobile& swipe = screen.Add<CameraControllMobile>();
  Finger thumb{*this, 0};
  Finger other{*this, 1};
};

TEST_F(TouchControls, TheStickIsAllOrNothingUnlessItIsProportional) {
  // In all-or-nothing mode an offset of 5 is still ignored and 5.1 already gives the full input.
  // In proportional mode 50 of the 100 units give 0.5, and 250 is cut to 1.
  const struct {
    bool isMaxValue;
    Vec2 offset, input;
  } cases[] = {
      {true, {5, 0}, {0, 0}}, {true, {0, 5.1f}, {0, 1}}, {false, {-50, 0}, {-0.5f, 0}}, {false, {0, 250}, {0, 1}}};
  for (const auto& [isMaxValue, offset, input] : cases) {
    stick.isMaxValue = isMaxValue;
    thumb.Press(kBase + offset);
    EXPECT_THAT(player.move, IsNear(input, 1e-4f));
    EXPECT_THAT(stick.joystickHandle->position, IsNear(input * 100.0f, 0.01f));
    thumb.Lift();
    EXPECT_EQ(player.move, Vec2(0));
  }
}

TEST_F(TouchControls, ADynamicStickStartsUnderTheFingerAndLetsGoWhenHidden) {
  stick.SetMode(JoystickCustom::JoystickMode::Dynamic);
  // The base moves under the finger, so the press alone gives no input. The drag of 30 then counts
  // as a full push to the left.
  thumb.Press(Vec2(400, 400));
  EXPECT_EQ(player.move, Vec2(0));
  thumb.Drag({-30, 0});
  EXPECT_THAT(player.move, IsNear(Vec2(-1, 0), 1e-4f));

  // The finger is still down. Hiding the stick must itself send the zero and put the base back,
  // because no release will reach it.
  stick.Object().SetActive(false);
  EXPECT_EQ(player.move, Vec2(0));
  EXPECT_EQ(stick.joystickBase->position, kBase);
}

TEST_F(TouchControls, OnlyTheFirstFingerOnTheFreeRightHalfLooksAround) {
  // The first touch starts in the left half and the second on the button, which blocks touches.
  // Neither may turn the view, however far it is dragged.
  for (const Vec2 start : {Vec2(630, 600), Vec2(1250, 700)}) {
    thumb.Press(start);
    thumb.Drag({20, -200}, 2);
    EXPECT_EQ(player.look, Vec2(0));
    thumb.Lift();
  }

  thumb.Press(Vec2(900, 300));
  other.Press(Vec2(1000, 300));
  other.Drag({50, 0});
  EXPECT_EQ(player.look, Vec2(0));
  // The first finger keeps the look while the second is ignored. A drag becomes a tenth of its
  // length with y reversed, so (40, 20) gives (4, -2).
  thumb.Drag({40, 20});
  EXPECT_THAT(player.look, IsNear(Vec2(4, -2), 1e-4f));
  swipe.SetEnabled(false);
  EXPECT_EQ(player.look, Vec2(0));
}

TEST_F(TouchControls, AnOpenDialogHoldsTheLookStill) {
  // A minimal modal panel, registered with a router of its own, so that the test needs none of the
  // game's dialogs.
  class Dialog : public widgets::ScreenUI {};
  engine::Instantiate(
      content::PanelRouterPrefab({{"Dialog", [](SceneObject& root) { root.Add<Dialog>().IsModal = true; }}}));
  widgets::MasterUI::Global->Show<Dialog>();
  thumb.Press(Vec2(900, 300));
  thumb.Drag({40, 20});
  EXPECT_EQ(player.look, Vec2(0));

  // The finger has stayed down the whole time, and its next drag counts as soon as the dialog is
  // gone.
  widgets::MasterUI::Global->Get<Dialog>()->HideScreen();
  thumb.Drag({40, 20});
  EXPECT_THAT(player.look, IsNear(Vec2(4, -2), 1e-4f));
}

TEST_F(TouchControls, AFingerLiftedDuringAnAdvertisementDoesNotBlockTheLook) {
  thumb.Press(Vec2(900, 300));
  engine::Engine::Current().Suspend();
  // The lift happens while the engine is suspended, so the swipe area gets no ordinary release. It
  // must still give up that finger, or the second one would be ignored.
  thumb.Lift();
  engine::Engine::Current().Resume();
  other.Press(Vec2(1000, 300));
  other.Drag({50, 0});
  EXPECT_THAT(player.look, IsNear(Vec2(5, 0), 1e-4f));
}

}  // namespace
}  // namespace game
