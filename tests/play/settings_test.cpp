/*
 * Changes the settings through the panel and checks that they work at once, then again after a
 * restart, where both the values and the look of the switches must agree.
 */
#include "foundation/audio/master_audio.h"
#include "game/hud/camera_zoom.h"
#include "support/game_test.h"
#include "support/sound_log.h"

namespace game {
namespace {

using foundation::MasterAudio;
using support::FindElement;
using Settings = support::GameTest;

TEST_F(Settings, ActAtOnceAndSurviveARestart) {
  Play();
  Tap("Settings");
  EXPECT_TRUE(FindElement("Rectangle card"));
  for (const char* name : {"Music", "Sound", "Vibration"}) Tap(name);
  finger.Press("Zoom/Knob");
  // Pulls the knob well to the left, to the low end, so the camera distance after the restart must
  // equal its minimum exactly.
  finger.Drag({-400, 0}, 5);
  finger.Lift();
  EXPECT_EQ(MasterAudio::Global->musicSource->volume, 0);

  // Listening starts after Sound was switched off, so the tap on Close must add no click.
  support::SoundLog sounds;
  Tap("SettingUI/Close");
  EXPECT_THAT(sounds.Take(), testing::Not(testing::Contains("click")));
  EXPECT_FALSE(FindElement("Rectangle card"));

  PlayAgain();
  const CameraZoom& zoom = *Player().GetInChildren<CameraZoom>();
  EXPECT_EQ(zoom.thirdPersonFollow->cameraDistance, zoom.minDistance);
  EXPECT_EQ(MasterAudio::Global->musicSource->volume, 0);
  Tap("Settings");
  for (const char* look : {"Music/Off", "Sound/Off", "Vibration/Off"}) EXPECT_TRUE(FindElement(look)) << look;
  EXPECT_EQ(TextOf("Zoom value"), "1");
  Tap("Music");
  EXPECT_EQ(MasterAudio::Global->musicSource->volume, 1);
}

}  // namespace
}  // namespace game
