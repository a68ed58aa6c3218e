/*
 * Presses the game's buttons with a simulated finger and checks when they act, what they play and
 * how they move. The fixture puts a canvas, a finger and a sound log in place, and then the save
 * data and audio that the buttons run with. Tests hang a counter on a button, step frames by hand
 * and compare the count with the scale, the sounds or the ring's fill.
 */
#include "content/ui/buttons.h"

#include "content/audio.h"
#include "engine/ui/canvas.h"
#include "foundation/save/save_data_manager.h"
#include "support/fingers.h"
#include "support/sound_log.h"

namespace widgets {
namespace {

using content::ui::TextButton;
using testing::ElementsAre;
using testing::IsEmpty;

class ButtonTest : public support::EngineTest {
 protected:
  ButtonTest() {
    support::Make<foundation::SaveDataManager>();
    engine::Instantiate(content::MasterAudioPrefab());
  }

  template <class Button>
  Button& Counted() {
    auto& button = TextButton<Button>(panel, "Go");
    button.OnClick().Add(&panel, [this] { ++actions; });
    return button;
  }

  void Click() {
    finger.Press("Go");
    finger.Lift();
  }

  engine::SceneObject& panel = support::Make<engine::Canvas>().Object();
  support::Finger finger{*this};
  support::SoundLog sounds;
  int actions = 0;
};

TEST_F(ButtonTest, AMasterButtonSoundsAtOnceWobblesAndActsATenthOfASecondLater) {
  const engine::SceneObject& button = Counted<MasterButton>().Object();
  Click();
  EXPECT_THAT(sounds.Take(), ElementsAre("click"));
  // The wobble is caught at both ends, up to 1.05 before the action and down to 0.95 after it, so
  // these step counts depend on the fixture's frame time.
  Step(5);
  EXPECT_EQ(actions, 0);
  EXPECT_NEAR(button.LocalScale().x, 1.05, 0.001);
  Step(6);
  EXPECT_EQ(actions, 1);
  EXPECT_NEAR(button.LocalScale().x, 0.95, 0.001);
  Run(0.2f);
  EXPECT_EQ(button.LocalScale().x, 1);
}

TEST_F(ButtonTest, AMasterButtonsWaitStandsStillWithTheGameAndEndsWithItsPanel) {
  const engine::SceneObject& button = Counted<MasterButton>().Object();
  Click();
  engine::Time().scale = 0;
  // Ten times the wait passes at zero scale. Had the wait run on real time, the action would
  // already have fired and the last check would fail.
  Run(1);
  panel.SetActive(false);
  panel.SetActive(true);
  engine::Time().scale = 1;
  Step(3);
  EXPECT_EQ(button.LocalScale().x, 1);
  Run(1);
  EXPECT_EQ(actions, 0);
}

TEST_F(ButtonTest, AMasterButtonCanBeSilentOrDeaf) {
  auto& button = Counted<MasterButton>();
  // Tried while the button is still interactable, so that only the non-primary click can be what
  // stops it. The tap after it tries the other condition alone.
  button.OnPointerClick({.primary = false});
  button.interactable = false;
  finger.Tap("Go");
  EXPECT_EQ(actions, 0);

  button.interactable = true;
  button.hasSound = false;
  finger.Tap("Go");
  EXPECT_EQ(actions, 1);
  EXPECT_THAT(sounds.Take(), IsEmpty());
}

// The words about sound are only a log line: nothing reaches the sound log.
TEST_F(ButtonTest, ACustomButtonOnlyLogs) {
  Counted<CustomButton>();
  finger.Tap("Go");
  EXPECT_EQ(actions, 1);
  EXPECT_THAT(TakeInfos(), ElementsAre("RedFlag PressDown!", "RedFlag PopUp!", "RedFlag HasSound!"));
  EXPECT_THAT(sounds.Take(), IsEmpty());
}

TEST_F(ButtonTest, AHoldCompletesOnceAndOnlyIfTheFingerStays) {
  HoldButton& button = content::ui::RingButton(panel, "cash");
  button.onHoldComplete.Add(&panel, [this] { ++actions; });
  // The finger goes up, slides off, or loses its panel. In the last two it is still down during
  // the second that follows, which shows that the hold does not pick up again; hence the Lift()
  // that ends each round.
  const std::function<void()> interruptions[] = {[&] { finger.Lift(); },
                                                 [&] {
                                                   finger.Drag({200, 0});
                                                 },
                                                 [&] { panel.SetActive(false), panel.SetActive(true); }};
  for (const auto& interrupt : interruptions) {
    finger.Press("cash");
    Step(14);
    EXPECT_NEAR(button.progress->fill.amount, 0.5, 0.01);
    interrupt();
    Run(1);
    EXPECT_EQ(button.progress->fill.amount, 0);
    finger.Lift();
  }
  EXPECT_EQ(actions, 0);

  finger.Press("cash");
  // Runs on well after completion with the finger still down, so a hold that started over would
  // count twice.
  Run(2);
  EXPECT_EQ(actions, 1);
  EXPECT_EQ(button.progress->fill.amount, 1);
}

TEST_F(ButtonTest, AHoldCompletesInTheFrameThatMakesUpItsTimeAtAnyRate) {
  HoldButton& button = content::ui::RingButton(panel, "cash");
  button.onHoldComplete.Add(&panel, [this] { ++actions; });
  for (const int rate : {30, 60, 120, 144, 240}) {
    frameTime = 1.0f / static_cast<float>(rate);
    // Rounded, because a float product just under a whole number would lose a frame if cut off.
    // The press takes up one frame: a hold of 15 frames is the press, 13 steps without the action,
    // and one more that brings it.
    const int frames = static_cast<int>(std::lround(button.holdTime * static_cast<float>(rate)));
    actions = 0;
    finger.Press("cash");
    Step(frames - 2);
    EXPECT_EQ(actions, 0) << rate << " fps";
    Step();
    EXPECT_EQ(actions, 1) << rate << " fps";
    finger.Lift();
  }
}

}  // namespace
}  // namespace widgets
