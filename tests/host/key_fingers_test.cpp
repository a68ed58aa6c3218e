/*
 * Checks that held keys become touches on the on-screen controls: a finger goes down at the
 * joystick's centre, drags to its edge a step later, and lifts when the key or the control goes.
 */
#include "host/key_fingers.h"

#include "support/test_engine.h"

namespace engine {
namespace {

class KeyFingersTest : public support::EngineTest {
 protected:
  KeyFingersTest() {
    Shared<host::KeyFingers>();
    // The joystick is asked for through the fixture, so a test can take it away midway.
    Shared<DesktopControls>() = {.joystick = [this] { return joystick; },
                                 .jumpButton =
                                     [] {
                                       return Rect{{900, 0}, {1000, 100}};
                                     }};
  }

  std::optional<Rect> joystick = Rect{{0, 0}, {200, 200}};
};

TEST_F(KeyFingersTest, KeysPressTheJoysticksCentreAndDragToItsEdge) {
  Input().PressKey(Key::W);
  ASSERT_TRUE(RunUntil([] { return !Input().Touches().empty(); }));
  EXPECT_EQ(Input().Touches()[0].position, Vec2(100, 100));
  Step();
  EXPECT_EQ(Input().Touches()[0].position, Vec2(100, 200));

  Input().PressKey(Key::Left);
  Input().PressKey(Key::Space);
  Step(2);
  ASSERT_EQ(Input().Touches().size(), 2u);
  // Up and left together keep the reach of 100: 100 * 0.707 each way from (100, 100).
  EXPECT_THAT(Input().Touches()[0].position, support::IsNear(Vec2(29.3f, 170.7f), 0.1f));
  EXPECT_EQ(Input().Touches()[1].position, Vec2(950, 50));

  for (const Key key : {Key::W, Key::Left, Key::Space}) Input().ReleaseKey(key);
  Step(4);
  EXPECT_TRUE(Input().Touches().empty());
}

TEST_F(KeyFingersTest, AFingerLeavesAControlThatGoesAway) {
  Input().PressKey(Key::D);
  Step(4);
  joystick.reset();
  Step(4);
  EXPECT_TRUE(Input().Touches().empty());
}

}  // namespace
}  // namespace engine
