/*
 * Checks what the player sees and can press during a match, from prompts, buttons and countdowns
 * to the zoom. Tests start a game with Play, then act through taps and fingers, through events
 * sent by Observer or through direct calls. They read the outcome from named elements on the
 * screen, from the player and camera, or from the recorded analytics events.
 */
#include "engine/device/desktop_controls.h"
#include "foundation/events/observer.h"
#include "game/hud/camera_zoom.h"
#include "game/hud/in_game_ui.h"
#include "game/hud/sub_ui.h"
#include "game/panels/speed_shop_ui.h"
#include "support/game_test.h"

namespace game {
namespace {

using foundation::Observer;
using foundation::ObserverKey;
using support::FindElement;
using Display = support::GameTest;

TEST_F(Display, ASellPromptSwapsTheTapButtonForTheHoldButton) {
  Play();
  InGameUI& display = Open<InGameUI>();
  // The prompt is not closed between the rounds, so the second one must also take away the button
  // of the first.
  for (const InteractUIType type : {InteractUIType::Sell, InteractUIType::Rebirth}) {
    display.PromptInteract("Do it", Player().Position(), type);
    EXPECT_EQ(TextOf("Prompt"), "Do it");
    EXPECT_EQ(FindElement("Sell") != nullptr, type == InteractUIType::Sell);
    EXPECT_EQ(FindElement("Interact") != nullptr, type != InteractUIType::Sell);
  }
  display.CloseInteractUI();
  EXPECT_FALSE(FindElement("Prompt") || FindElement("Interact"));
}

TEST_F(Display, TheDropButtonWaitsForTheTutorialAndLeavesWithTheLoad) {
  Play();
  // The same event is sent twice, before and after the tutorial is completed, and has an effect
  // only the second time.
  Observer::Instance().Notify(ObserverKey::CarryWorldBrainrot);
  EXPECT_FALSE(FindElement("Drop"));
  Save().CompleteTutorial();
  Observer::Instance().Notify(ObserverKey::CarryWorldBrainrot);
  EXPECT_TRUE(FindElement("Drop"));

  // Leaving the display and coming back makes it look at the hands again. The event raised the
  // button, but nothing is really carried, so it disappears.
  widgets::MasterUI::Global->Show<SpeedShopUI>();
  widgets::MasterUI::Global->Show<InGameUI>();
  EXPECT_FALSE(FindElement("Drop")) << "the hands are empty";
}

TEST_F(Display, TheStickTheSwipeAndTheJumpWorkAtOnceAndAShopLetsGoOfTheStick) {
  Play();
  const engine::Vec3 start = Player().Position();
  const engine::Vec3 view = engine::Camera::Main()->Object().Forward();
  // This finger holds the stick to the end of the test, while a second one swipes and a third one
  // jumps.
  finger.Press("Stick");
  finger.Drag({0, 60});
  support::Finger swipe(*this, 1);
  swipe.Press(engine::Vec2(800, 400));
  support::Finger(*this, 2).Press("Jump");
  swipe.Drag({100, 0}, 15);
  EXPECT_GT(Player().Position().y, start.y + 0.3f);
  EXPECT_GT(glm::length(engine::Flat(Player().Position() - start)), 0.3f);
  EXPECT_GT(glm::distance(engine::Camera::Main()->Object().Forward(), view), 0.05f);

  Open<SpeedShopUI>();
  // The first second lets the player land and come to rest, and the next one shows that no
  // movement is left although the finger still holds the stick.
  Run(1);
  const engine::Vec3 stop = Player().Position();
  Run(1);
  EXPECT_THAT(Player().Position(), support::IsNear(stop, 0.01f));
}

TEST_F(Display, TheKeysReachTheControlsOnlyWhileNothingCoversThem) {
  Play();
  const auto& keys = engine::Shared<engine::DesktopControls>();
  EXPECT_EQ(keys.joystick().value().Centre(), support::CentreOf("Stick"));
  EXPECT_EQ(keys.jumpButton().value().Centre(), support::CentreOf("Jump"));
  // With the settings open both places must be empty, so that a key cannot press a control under
  // the panel.
  Tap("Settings");
  EXPECT_FALSE(keys.joystick() || keys.jumpButton());
}

TEST_F(Display, SlowModeIsOfferedToAFastPlayerAndEndsWithTheSpeed) {
  Play({.record = support::TrainedPlayer()});
  EXPECT_FALSE(FindElement("Slow mode"));
  Save().UpgradeSpeed(100);
  // Drops the events recorded so far, so that the list at the end holds the two of slow mode
  // alone.
  events.Clear();
  Tap("Slow mode");
  EXPECT_TRUE(FindElement("Slow mode/Slow"));
  // Lowering the speed takes the button away while the mode is on. The mode must then end by
  // itself, which is why "slowmode_off" is recorded without a tap.
  Save().UpgradeSpeed(18);
  EXPECT_FALSE(FindElement("Slow mode"));
  EXPECT_THAT(events.To(), testing::ElementsAre("slowmode_on", "slowmode_off"));
}

TEST_F(Display, TheCountdownsShowWholeSecondsAndTheZoneNameEndsWithThePlayer) {
  Play();
  auto& celestial = *support::Element("Next Celestial").Get<ShowTimeBrRemain>();
  // That is 1 h, 2 min and 5.9 s: the hour is left out and the fraction is cut off, which gives
  // "02:05". A time below zero is shown as zero.
  celestial.UpdateSpawnTimerUI(3'725.9f);
  EXPECT_EQ(TextOf("Next Celestial"), "02:05");
  celestial.UpdateSpawnTimerUI(-4);
  EXPECT_EQ(TextOf("Next Celestial"), "00:00");

  bool done = false;
  SubUI::Instance->SetCountDownText([&] { done = true; }, 3);
  // Of the 3 seconds 1.5 are left, shown rounded up as "2". After 3.5 s the callback has run and
  // the text is gone.
  Run(1.5f);
  EXPECT_EQ(TextOf("Overlay/Countdown"), "2");
  Run(2);
  EXPECT_TRUE(done);
  EXPECT_FALSE(FindElement("Overlay/Countdown"));

  SubUI::Instance->SetNameTextZone(catalog::BrainrotRarity::Epic);
  EXPECT_EQ(TextOf("Zone name"), "Epic");
  Observer::Instance().Notify(ObserverKey::PlayerDead);
  EXPECT_EQ(TextOf("Zone name"), "");
}

TEST_F(Display, TheZoomKeepsToItsRangeAndIgnoresOtherPayloads) {
  Play();
  const CameraZoom& zoom = *Player().GetInChildren<CameraZoom>();
  // A reference, so that each check reads the distance as it is at that moment.
  const float& distance = zoom.thirdPersonFollow->cameraDistance;
  EXPECT_EQ(distance, zoom.defaultDistance);
  Observer::Instance().Notify(ObserverKey::ZoomCameraKey, 1.5f);
  // The bool must be ignored. Taken as the number 0, it would move the camera away from the
  // maximum that the event before has set.
  Observer::Instance().Notify(ObserverKey::ZoomCameraKey, false);
  EXPECT_EQ(distance, zoom.maxDistance);
  Observer::Instance().Notify(ObserverKey::ZoomCameraKey, -1.0f);
  EXPECT_EQ(distance, zoom.minDistance);
}

}  // namespace
}  // namespace game
