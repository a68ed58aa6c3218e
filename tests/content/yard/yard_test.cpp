/*
 * Loads the yard scene anew for each test, plays it through simulated fingers, keys and messages,
 * and checks the outcome a player would notice: positions, the camera, hints, the health bar and
 * the pause menu. The fixture lets the scene run for half a second before a test body starts. Its
 * helpers look objects up on each call, because a restart of the level replaces the player.
 */
#include "content/yard/yard.h"

#include "character/components/health.h"
#include "character/movers/mover.h"
#include "content/character_rig.h"
#include "engine/graphics/camera.h"
#include "engine/ui/ui_graphic.h"
#include "support/fingers.h"

namespace content {
namespace {

using engine::Vec2;
using engine::Vec3;
using support::Finger;
using support::IsNear;

class Yard : public support::EngineTest {
 protected:
  Yard() {
    engine::Scenes().Register(std::string(kYardScene), BuildYard);
    engine::Scenes().Load(kYardScene);
    Run(0.5f);
  }

  static engine::SceneObject& Player() { return *engine::CurrentScene().FindTagged("Player"); }
  static Vec3 Place(std::string_view name) { return engine::CurrentScene().FindNamed(name)->Position(); }
  static void PutPlayerAt(Vec3 position) { Player().Get<character::Mover>()->SetPosition(position); }
  static float HealthBar() { return support::Element("Health/Fill").Get<engine::UiBox>()->fill.amount; }

  void PushStick(Vec2 direction) {
    left.Press("Stick");
    left.Drag(direction * 200.0f);
  }

  // The three fingers have different indices, so one can hold the stick while the others drag the
  // view or press buttons.
  Finger left{*this, 0};
  Finger right{*this, 1};
  Finger third{*this, 2};
};

TEST_F(Yard, TheStickTheLookAndAButtonWorkAtTheSameTime) {
  PushStick({1, 0});
  right.Press(Vec2(800, 450));
  right.Drag({300, 0}, 30);
  third.Press("Jump");
  Run(0.3f);

  const engine::SceneObject& camera = engine::Camera::Main()->Object();
  // The jump adds vertical speed, so the velocity is flattened before it is compared. With the
  // stick pushed to the right, the heading must match the camera's right even after the look has
  // turned it.
  const Vec3 heading = engine::Normalized(engine::Flat(Player().Get<character::Mover>()->GetVelocity()));
  EXPECT_GT(Player().Position().y, 0.8f);
  EXPECT_GT(camera.Forward().x, 0.8f);
  EXPECT_THAT(heading, IsNear(camera.Right(), 0.01f));
}

TEST_F(Yard, EachTunnelShowsItsHintAndLetsTheFigureThroughOnlyInItsStance) {
  for (const auto& [tunnel, button] : {std::pair{"Crouch tunnel", "Crouch"}, std::pair{"Crawl tunnel", "Crawl"}}) {
    PutPlayerAt(Place(tunnel) - engine::kForward * 2.0f);
    PushStick({0, 1});
    Run(1.5f);
    // Standing, the figure is still short of the tunnel after 1.5 seconds of pushing forward,
    // while the hint is up.
    EXPECT_LT(Player().Position().z, Place(tunnel).z) << tunnel;
    EXPECT_TRUE(support::FindElement("Hints/Hint")) << tunnel;

    right.Press(button);
    Run(5);
    EXPECT_GT(Player().Position().z, Place(tunnel).z + 6) << tunnel;
    EXPECT_FALSE(support::FindElement("Hints/Hint")) << tunnel;
    // Both fingers are lifted so that the second tunnel starts without a held stance button or
    // stick.
    right.Lift();
    left.Lift();
    Run(0.5f);
  }
}

TEST_F(Yard, TheSpikesHurtAndADeathRestartsTheLevelOnce) {
  const Vec3 start = Player().Position();
  const engine::Ref<engine::SceneObject> firstPlayer = Player();
  PutPlayerAt(Place("Pit") + Vec3(2, 0, 1));
  Run(1);
  EXPECT_EQ(HealthBar(), 0.5f);

  right.Tap("Jump");
  ASSERT_TRUE(RunUntil([] { return HealthBar() == 0; }));
  Run(2);
  // Damages the dead player a second time while the restart is pending. The reference must still
  // be valid here, so the restart comes more than 2 seconds after the bar is empty.
  firstPlayer->Get<character::Health>()->Damage(1);
  Run(1.2f);
  EXPECT_FALSE(firstPlayer);

  const engine::Ref<engine::SceneObject> secondPlayer = Player();
  // A second restart set off by the extra damage would come due within these 3 seconds and replace
  // secondPlayer.
  Run(3);
  EXPECT_EQ(HealthBar(), 1);
  EXPECT_THAT(secondPlayer->Position(), IsNear(start, 1e-3f));
}

TEST_F(Yard, ThePauseStopsEverythingUntilTheButtonOrTheKeyEndsIt) {
  for (const bool byKey : {false, true}) {
    right.Tap("pause");
    // Equal hashes half a second apart show that nothing in the hashed scene state moved during
    // the pause.
    const uint64_t paused = engine::CurrentScene().StateHash();
    Run(0.5f);
    EXPECT_EQ(engine::CurrentScene().StateHash(), paused);

    byKey ? engine::Input().PressKey(engine::Key::Escape) : right.Tap("Resume");
    Step(4);
    EXPECT_EQ(engine::Time().scale, 1);
    EXPECT_FALSE(support::FindElement("Pause menu"));
  }
}

TEST_F(Yard, RandomInputNeverTakesTheFigureOrTheCameraIntoAWall) {
  // The fixed seed makes a failing round repeatable.
  engine::RandomNumbers random(7);
  const engine::Filter walls{kGroundLayers, engine::Triggers::Ignore};
  const char* const buttons[] = {"OnJump", "OnJump", "OnJump", "OnRoll", "OnCrouch", "OnCrawl", "OnZoom"};
  left.Press("Stick");
  for (int round = 0; round < 300; ++round) {
    if (round % 10 == 0) PutPlayerAt({random.Float(-22, 22), 4, random.Float(4, 16)});
    Player().Send(buttons[random.Index(std::size(buttons))], random.Float() < 0.6f);
    engine::Input().MoveFinger(0, support::CentreOf("Stick") + Vec2(random.InUnitBall()) * 300.0f);
    frameTime = 1 / random.Float(20, 120);

    for (int frame = 0; frame < 30; ++frame) {
      // Full health before each step keeps the spikes from killing the figure and restarting the
      // level in the middle of a round.
      Player().Get<character::Health>()->RestoreFullHealth();
      Step();
      const Vec3 feet = Player().Position();
      const Vec3 eye = engine::Camera::Main()->Object().Position();
      ASSERT_GT(feet.y, -1.01f) << round;
      // The sphere's lowest point is 0.25 - 0.24 = 0.01 above the feet, so the floor the figure
      // stands on does not count as an overlap.
      ASSERT_FALSE(engine::Physics().FirstOverlap(engine::Shape::Sphere(feet + engine::kUp * 0.25f, 0.24f), walls))
          << round;
      ASSERT_FALSE(engine::Physics().FirstOverlap(engine::Shape::Sphere(eye, 0.1f), walls)) << round;
    }
  }
}

TEST_F(Yard, TheJoggerGetsRoundItsTrack) {
  const Vec3 start = Place("Jogger");
  // The jogger must first get more than 15 away. Otherwise the next condition would hold at once,
  // at the start.
  EXPECT_TRUE(RunUntil([&] { return glm::distance(Place("Jogger"), start) > 15; }));
  EXPECT_TRUE(RunUntil([&] { return glm::distance(Place("Jogger"), start) < 2; }, 15));
}

}  // namespace
}  // namespace content
