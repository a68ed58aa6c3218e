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
  EXPECT_NEAR(Eye().z, -1.8f, 0.05f);

  wall.SetEnabled(false);
  Step();
  EXPECT_LT(Distance(), 3);
  Run(3);
  EXPECT_NEAR(Distance(), 6, 0.01f);
}

TEST_F(Following, KeepsItsDistanceUnderARoofAndOverTheFloor) {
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
  EXPECT_NEAR(Eye().x, 100, 1e-3f);
}

}  // namespace
}  // namespace engine
