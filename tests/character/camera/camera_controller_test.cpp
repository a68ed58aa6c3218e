/*
 * Switches between three virtual cameras and reads the blend off the real one. They stand ten
 * apart on the x axis with fields of view of 40, 50 and 60, so position and field of view both
 * tell how far a glide has come.
 */
#include "character/camera/camera_controller.h"

#include "engine/camera/camera_rig.h"
#include "engine/graphics/camera.h"
#include "foundation/timers/time_manager.h"
#include "support/test_engine.h"

namespace character {
namespace {

class CameraSwitching : public support::EngineTest {
 protected:
  CameraSwitching() {
    for (const float x : {0.0f, 10.0f, 20.0f}) {
      auto& view = engine::CreateObject("View", {x, 0, 0}).Add<engine::VirtualCamera>();
      view.fieldOfView = 40 + x;
      controller.cameras.emplace_back(view);
    }
    controller.SwitchToCamera(0);
    Step();
  }

  float X() const { return camera.Object().Position().x; }

  engine::Camera& camera = support::Make<engine::Camera>();
  CameraController& controller = support::Make<CameraController>();
};

TEST_F(CameraSwitching, GlidesToTheChosenCameraAndIgnoresABadIndex) {
  EXPECT_EQ(X(), 0);
  controller.SwitchToCamera(1);
  // There are three cameras, so index 5 names none, and the glide to camera 1 must go on
  // undisturbed.
  controller.SwitchToCamera(5);
  Run(0.3f);
  EXPECT_TRUE(engine::Shared<engine::CameraRig>().IsBlending());
  EXPECT_NEAR(X(), 5, 0.1f);
  EXPECT_NEAR(camera.fieldOfView, 45, 0.1f);

  controller.SwitchToCamera(0);
  Step();
  EXPECT_NEAR(X(), 5, 0.1f) << "a change of mind does not jump";
  Run(1);
  EXPECT_EQ(X(), 0);
  EXPECT_FALSE(engine::Shared<engine::CameraRig>().IsBlending());
}

TEST_F(CameraSwitching, CanWaitBeforeItSwitches) {
  support::Make<foundation::TimeManager>();
  controller.SwitchToCameraWithDelay(2, 1);
  Run(0.9f);
  EXPECT_EQ(X(), 0);
  // Of these 1.9 seconds the first is the delay, which leaves 0.9 for the glide to finish.
  Run(1);
  EXPECT_EQ(X(), 20);
}

}  // namespace
}  // namespace character
