/*
 * Places a follow camera behind a bare target among boxes and checks where the eye ends up. Each
 * test moves or turns the target, steps the engine and measures the eye, often frame by frame,
 * since a jump of the camera shows only between two frames.
 */
#include "engine/camera/third_person_follow.h"

#include "engine/graphics/camera.h"
#include "support/solids.h"
#include "support/test_engine.h"

namespace engine {
namespace {

class Following : public support::EngineTest {
 protected:
  Following() {
    support::AddFloor();
    // Target and camera already exist here, because member initialisers run before the constructor
    // body.
    follow.target = target;
    follow.obstacles = LayerMask::All();
    target.SetRotation(EulerRotation({20, 0, 0}));
    Step();
  }

  Vec3 Eye() const { return camera.Object().Position(); }
  float Distance() const { return glm::distance(Eye(), target.Position() + kUp * follow.pivotHeight); }

  Camera& camera = support::Make<Camera>();
  SceneObject& target = CreateObject("Target", {0, 0.3f, 0});
  ThirdPersonFollow& follow = support::Make<ThirdPersonFollow>();
};

TEST_F(Following, ComesCloserAtOnceForAWallAndBacksOffSlowly) {
  EXPECT_NEAR(Distance(), 6, 1e-3f);
  Collider& wall = support::AddBox({-9, 0, -3}, {9, 9, -2});
  Step();
  // The wall's near face is at z = -2, and the eye keeps about 0.2 in front of it.
  EXPECT_NEAR(Eye().z, -1.8f, 0.05f);

  wall.SetEnabled(false);
  Step();
  EXPECT_LT(Distance(), 3);
  Run(3);
  EXPECT_NEAR(Distance(), 6, 0.01f);
}

TEST_F(Following, KeepsItsDistanceUnderARoofAndOverTheFloor) {
  // Looking up would take the eye below the floor. It must stay above and still keep well back,
  // not close in on the target.
  target.SetRotation(EulerRotation({-30, 0, 0}));
  Step();
  EXPECT_GT(Eye().y, 0.19f);
  EXPECT_LT(Eye().z, -5);

  support::AddBox({-9, 1.2f, -9}, {9, 1.4f, 9});
  target.SetRotation(EulerRotation({20, 0, 0}));
  Run(2);
  EXPECT_LT(Eye().y, 1.01f);
  EXPECT_LT(Eye().z, -5);
}

TEST_F(Following, GlidesAsItsTargetWalksThroughATunnelOrBehindAWall) {
  support::AddBox({-2, 1.35f, 4}, {2, 1.65f, 9});
  support::AddBox({44, 0, -3}, {50, 5, -2});
  support::AddBox({-42, 2.6f, 2}, {-38, 3, 10});
  // Three separate lanes: under a low slab, sideways past a wall, and under a higher slab.
  for (const auto& [x, way] : {std::pair{0.0f, kForward}, {40.0f, kRight}, {-40.0f, kForward}}) {
    target.SetPosition({x, 0.3f, 0});
    Step();
    for (int frame = 0; frame < 270; ++frame) {
      const Vec3 before = Eye();
      target.SetPosition(target.Position() + way * (4 * frameTime));
      Step();
      ASSERT_LT(glm::distance(Eye(), before), 0.7f) << "x " << x << ", frame " << frame;
      // The radius is a little less than the eye's 0.2 clearance, so mere closeness does not fail.
      ASSERT_EQ(Physics().FirstOverlap(Shape::Sphere(Eye(), 0.19f)), nullptr);
    }
  }
}

TEST_F(Following, GlidesRoundTheEdgeOfAFloorThatItsTargetDropsFrom) {
  constexpr float kGravity = 15;
  support::AddBox({-9, 5.9f, -20}, {9, 6.5f, 0});
  follow.cameraDistance = 10;
  for (const float speed : {4.0f, 8.0f}) {
    Vec3 place{0, 6.8f, -2};
    target.SetPosition(place);
    Run(2);
    float fallSpeed = 0;
    for (int frame = 0; frame < 150; ++frame) {
      const Vec3 before = Eye();
      // The slab ends at z = 0; the fall begins once the target is 0.3 past that edge. The clamp
      // below lands it at its usual height.
      if (place.z > 0.3f) fallSpeed += kGravity * frameTime;
      place += Vec3{0, -fallSpeed, speed} * frameTime;
      place.y = std::max(place.y, 0.3f);
      target.SetPosition(place);
      Step();
      ASSERT_LT(glm::distance(Eye(), before), 1.5f) << "speed " << speed << ", frame " << frame;
    }
  }
}

TEST_F(Following, KeepsATargetThatShootsUpInThePicture) {
  for (int frame = 0; frame < 60; ++frame) {
    target.SetPosition(target.Position() + kUp * (45 * frameTime));
    Step();
    ASSERT_TRUE(CurrentDevice().SafeArea().Contains(camera.WorldToScreen(target.Position() + kUp * 1.5f).value()));
  }
}

TEST_F(Following, CutsToATargetThatWasTeleported) {
  target.SetPosition({100, 0.3f, 0});
  Step();
  // A leap of 100 units in one frame is followed at once instead of being glided over.
  EXPECT_NEAR(Eye().x, 100, 1e-3f);
}

}  // namespace
}  // namespace engine
