/*
 * Puts boxes with rigid bodies into a scene, lets simulated time pass and compares where they end
 * up. AddCrate builds the bodies for all three tests. Time advances by frames through Step or by
 * seconds through Run, and positions are read only after that.
 */
#include "engine/physics/rigid_body.h"

#include "engine/physics/physics.h"
#include "support/solids.h"
#include "support/test_engine.h"

namespace engine {
namespace {

using support::IsNear;
using RigidBodies = support::EngineTest;

RigidBody& AddCrate(Vec3 position, Vec3 centre = kZero) {
  RigidBody& body = CreateObject("Crate", position).Add<RigidBody>();
  body.Object().Add<BoxCollider>(kOne, centre);
  return body;
}

TEST_F(RigidBodies, FallAndRestOnTheGroundUnlessKinematic) {
  Collider& floor = support::AddFloor();
  RigidBody& crate = AddCrate({0, 3, 0});
  crate.SetKinematic(true);
  Run(1);
  EXPECT_EQ(crate.Object().Position().y, 3);

  crate.SetKinematic(false);
  Run(3);
  // A unit box reaches 0.5 below its centre, so it rests at 0.5 on a floor whose top is at 0.
  EXPECT_THAT(crate.Object().Position(), IsNear(Vec3(0, 0.5f, 0), 0.02f));

  floor.Object().Destroy();
  Run(1);
  EXPECT_LT(crate.Object().Position().y, -3);
}

TEST_F(RigidBodies, MoveEvenlyBetweenStepsAndFollowATeleport) {
  RigidBody& crate = AddCrate(kZero);
  crate.useGravity = false;
  crate.velocity = kForward * 6.0f;
  Step(3);
  for (int frame = 0; frame < 12; ++frame) {
    const float before = crate.Object().Position().z;
    Step();
    // 6 units per second over a frame of 1/60 second make 0.1.
    EXPECT_NEAR(crate.Object().Position().z - before, 0.1f, 1e-3f);
  }

  crate.Object().SetPosition({50, 0, 0});
  Step();
  EXPECT_THAT(crate.Object().Position(), IsNear(Vec3(50, 0, 0), 0.15f));
}

TEST_F(RigidBodies, SwingOnAJointAsFarAsItsLimit) {
  support::AddFloor();
  // The box hangs 2.5 below the body's origin and spans heights 0 to 1, so the post stands on the
  // floor while its origin stays at joint height.
  RigidBody& post = AddCrate({0, 3, 0}, {0, -2.5f, 0});
  post.mass = 500;
  const Prefab armPrefab("Arm", [&](SceneObject& root) {
    root.Add<RigidBody>();
    root.Add<BoxCollider>(Vec3(0.2f, 0.2f, 1), Vec3(0, 0, 0.5f));
    Joint& joint = root.Add<Joint>();
    joint.connected = post;
    joint.minAngles = {-70, 0, 0};
    joint.maxAngles = {30, 0, 0};
  });
  const SceneObject& arm = Instantiate(armPrefab, &post.Object());
  Run(3);
  EXPECT_THAT(arm.Position(), IsNear(Vec3(0, 3, 0), 0.03f));
  // The arm's box lies ahead of its pivot, so its weight tips it forward until maxAngles.x stops
  // it.
  EXPECT_NEAR(EulerAngles(arm.Rotation()).x, 30, 2);
}

}  // namespace
}  // namespace engine
