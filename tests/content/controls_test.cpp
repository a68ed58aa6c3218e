/*
 * Builds single controls on a bare canvas and works them with a simulated finger and keyboard,
 * then compares their values, callbacks and visible parts. The fixture supplies the canvas root
 * and the finger; handlers write into locals of the test, which are checked after the gestures.
 * Drags are relative to where the finger already is, and a pressed finger stays down until it is
 * lifted.
 */
#include "content/ui/controls.h"

#include "content/ui/buttons.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_scroll_view.h"
#include "foundation/tools/tool_utils.h"
#include "support/fingers.h"

namespace content::ui {
namespace {

using engine::Key;
using engine::UiButton;
using support::CentreOf;
using testing::ElementsAre;

class ControlsTest : public support::EngineTest {
 protected:
  // The expected screen positions rest on this size; 960, for example, is half its width.
  ControlsTest() { engine::CurrentDevice().screenSize = {1920, 1080}; }

  // Press and release both happen before the one step, so the frame sees a complete stroke.
  void Hit(Key key) {
    engine::Input().PressKey(key);
    engine::Input().ReleaseKey(key);
    Step();
  }

  SceneObject& root = support::Make<engine::Canvas>().Object();
  support::Finger finger{*this};
};

TEST_F(ControlsTest, APlainButtonWorksWhileTimeStandsStillUnlessItIsSwitchedOff) {
  int clicks = 0;
  int presses = 0;
  auto& button = TextButton<UiButton>(root, "Retry");
  button.onClick.Add(&root, [&] { ++clicks; });
  foundation::ToolUtils::AddTriggersEvents(button, engine::PointerAction::Down, [&](auto) { ++presses; });
  engine::Time().scale = 0;

  finger.Tap("Retry");
  // Switching off stops onClick but not the pointer trigger, hence 1 click and 2 presses after two
  // taps.
  button.SetInteractable(false);
  finger.Tap("Retry");
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(presses, 2);
}

TEST_F(ControlsTest, AToggleFlipsAndShowsOneLook) {
  std::vector<bool> changes;
  Toggle(root, "Music").onValueChanged.Add(&root, [&](bool on) { changes.push_back(on); });
  finger.Tap("Music");
  EXPECT_TRUE(support::FindElement("Music/On"));
  EXPECT_FALSE(support::FindElement("Music/Off"));
  finger.Tap("Music");
  EXPECT_THAT(changes, ElementsAre(true, false));
}

TEST_F(ControlsTest, ASlidersKnobFollowsTheFingerAndABarIgnoresIt) {
  SceneObject& column = Column(root);
  engine::UiSlider& slider = Slider(column, "Zoom", 450);
  engine::UiSlider& bar = ProgressBar(column, {400, 40});
  slider.SetRange(10, 20);

  finger.Press("Zoom");
  EXPECT_NEAR(slider.Value(), 15, 0.01);
  // A quarter of the range of 10 is gained by 150 pixels, so the knob's full travel is 600 pixels;
  // the vertical part has no effect.
  finger.Drag({150, 300});
  EXPECT_NEAR(slider.Value(), 17.5, 0.01);
  EXPECT_NEAR(CentreOf("Zoom/Knob").x, 960 + 150, 0.5);
  // Far beyond the end of the travel, the value stops at the maximum.
  finger.Drag({800, 0});
  finger.Lift();
  EXPECT_EQ(slider.Value(), 20);

  finger.Tap("Progress");
  EXPECT_EQ(bar.Value(), 0);
  bar.SetValue(1);
  // A range of no length has no share to fill, so the fill must vanish although the value was just
  // set to 1.
  bar.SetRange(0, 0);
  EXPECT_FALSE(support::FindElement("Progress/Fill"));
}

TEST_F(ControlsTest, AFieldTakesTheKeyboardFromATapUntilATapElsewhere) {
  engine::UiTextField& field = TextField(root, "Amount", 300);
  engine::Input().Type("lost");
  finger.Tap("Amount");
  // The accented letter takes two bytes in UTF-8, and one Backspace must remove both to leave
  // "-50".
  engine::Input().Type("-50é");
  Step();
  Hit(Key::Backspace);
  finger.Tap(Vec2(10, 10));
  engine::Input().Type("lost");
  Step();
  EXPECT_EQ(field.GetText(), "-50");
  EXPECT_EQ(field.label->GetText(), "-50");
}

TEST_F(ControlsTest, ADropDownsListLiesOverItsNeighboursAndClosesOnAChoiceOrATapElsewhere) {
  SceneObject& column = Column(root);
  engine::UiDropDown& dropDown = DropDown(column, "Rarity", 300);
  // This button lies under the open list; a tap that falls through the list fails the test.
  TextButton<UiButton>(column, "Beneath", {.height = 200}).onClick.Add(&root, [] { FAIL(); });
  std::vector<int> choices;
  dropDown.onValueChanged.Add(&root, [&](int index) { choices.push_back(index); });
  dropDown.SetOptions({"Old"});
  // The second call replaces the options. Were they appended, "Rare" would report index 2 instead
  // of 1.
  dropDown.SetOptions({"Common", "Rare", "Epic"});

  finger.Tap("Rarity");
  finger.Tap("Rare");
  EXPECT_THAT(choices, ElementsAre(1));
  EXPECT_EQ(dropDown.caption->GetText(), "Rare");
  EXPECT_FALSE(support::FindElement("List"));

  finger.Tap("Rarity");
  finger.Tap(Vec2(10, 10));
  EXPECT_FALSE(support::FindElement("List"));
}

TEST_F(ControlsTest, DraggingACellScrollsItsListInsteadOfClicking) {
  // Six cells of 100 make 600 in a view of 300, so cells 0 to 2 show and 300 is left to scroll.
  SceneObject& cells = ScrollGrid(root, {300, 300}, {200, 100}, 1, 0);
  const auto& view = *cells.GetInParent<engine::UiScrollView>();
  std::vector<int> clicked;
  for (int i = 0; i < 6; ++i) {
    TextButton<UiButton>(cells, std::to_string(i)).onClick.Add(&root, [&, i] { clicked.push_back(i); });
  }

  finger.Tap("4");  // Out of view.
  finger.Press("2");
  finger.Drag({60, 225}, 5);
  // Holding still before the lift lets the drag's speed die away, so the list stays at 0.5 instead
  // of coasting.
  Run(0.2f);
  finger.Lift();
  Run(1);
  EXPECT_THAT(view.NormalizedPosition(), support::IsNear(Vec2(0, 0.5f), 0.001f));

  finger.Press("3");
  finger.Drag({0, 120}, 3);
  finger.Lift();
  Run(1);
  EXPECT_EQ(view.NormalizedPosition().y, 1) << "a flick coasts to the end";

  finger.Tap("4");
  EXPECT_THAT(clicked, ElementsAre(4));
}

}  // namespace
}  // namespace content::ui
