/*
 * Drives a simulated character over ladders, low walls, hurdles, wall runs and crates, and checks
 * where its body ends up. A test builds its level from boxes and props, places the figure, sets
 * the stick and sends button messages, then lets frames pass until an ability begins or ends. The
 * stick keeps its value until it is set again, so tests centre it where the figure should not walk
 * on. Several tests repeat a move at other frame rates or break it off midway, since both must
 * leave the body in the same state.
 */
#include "character/abilities/climb_ladder_ability.h"
#include "character/abilities/locomotion.h"
#include "character/abilities/push_ability.h"
#include "character/abilities/short_climb.h"
#include "character/abilities/vault.h"
#include "character/abilities/wall_run.h"
#include "character/climbing/drop_to_climb.h"
#include "content/climbing_props.h"
#include "support/climber.h"

namespace character {
namespace {

using engine::Bone;
using engine::Vec3;
using support::AddBox;
using support::IsNear;

class Traversal : public support::ClimberTest {
 protected:
  engine::SceneObject& level = engine::CreateObject("Level");

  // Tower and ladder share the face at z = 1 and the height 4, so a figure that leaves the ladder
  // at the top finds a roof to stand on.
  Ladder& AddTowerWithLadder(float x = 0) {
    AddBox({x - 2, 0, 1}, {x + 2, 4, 5});
    return *content::AddLadder(level, {{x, 0, 1}}, 4).Get<Ladder>();
  }
  static void AddHurdle(float x = 0) {
    AddBox({x - 2, 0, 3}, {x + 2, 1, 3.3f}, engine::ColliderRole::Solid, content::layers::kHurdle);
  }
  void JumpForwards() {
    Stick(0, 1);
    Send("OnJump");
  }
};

TEST_F(Traversal, ClimbsALadderOntoItsTopAtAnyFrameRate) {
  AddTowerWithLadder();
  for (const float seconds : {1.0f / 30, 1.0f / 120}) {
    frameTime = seconds;
    PutAt({0.3f, 0.02f, 0});
    Run(0.3f);
    JumpForwards();
    ASSERT_TRUE(Begins<ClimbLadderAbility>());
    Run(0.3f);
    // The figure started 0.3 to the side, so x = 0 shows that the climb pulls it to the ladder's
    // middle. It hangs 0.36 in front of the ladder, which is at z = 1.
    EXPECT_THAT(engine::Flat(Position()), IsNear(Vec3(0, 0, 0.64f), 0.01f));
    EXPECT_THAT(MeasureVelocity(), IsNear(Vec3(0, 1.2f, 0), 0.01f));

    ASSERT_TRUE(Ends<ClimbLadderAbility>());
    EXPECT_THAT(Position(), IsNear(Vec3(0, 4.05f, 1.48f), 0.07f));
    Stick(0, 0);
    ExpectBodyReleased();
  }
}

TEST_F(Traversal, ALadderWithoutAWayOutHaltsAtTheTopAndIsLeftAtTheFootOrByAJump) {
  AddTowerWithLadder().canClimbOnTop = false;
  JumpForwards();
  // At 1.2 a second, five seconds would carry it 6 up, so a height of 2.4 is a halt and not a
  // climb in progress.
  Run(5);
  EXPECT_NEAR(Position().y, 2.4f, 0.05f);
  Stick(0, -1);
  ASSERT_TRUE(Ends<ClimbLadderAbility>());
  EXPECT_LT(Position().y, 0.2f);

  Stick(0, 0);
  Run(0.3f);
  JumpForwards();
  Run(1);
  Send("OnJump");
  Run(1);
  JumpForwards();
  // The jump off the ladder is now 1 + 0.9 = 1.9 seconds ago, just inside the block. The next 0.2
  // seconds end it.
  Run(0.9f);
  EXPECT_TRUE(Doing<Locomotion>()) << "the ladder is blocked for two seconds";
  Run(0.2f);
  JumpForwards();
  EXPECT_TRUE(Begins<ClimbLadderAbility>());
}

TEST_F(Traversal, ScramblesOntoALowWallOnlyFromTheAir) {
  AddClimbable({-2, 0, 2}, {2, 1.5f, 6});
  Stick(0, 1);
  Run(1.5f);
  EXPECT_LT(Position().z, 2);

  Send("OnJump");
  ASSERT_TRUE(Begins<ShortClimb>());
  ASSERT_TRUE(Ends<ShortClimb>());
  EXPECT_THAT(Position(), IsNear(Vec3(0, 1.5f, 2.45f), 0.05f));
  ExpectBodyReleased();
}

TEST_F(Traversal, VaultsAHurdleUnlessTheLandingIsTaken) {
  AddHurdle();
  Stick(0, 1);
  ASSERT_TRUE(Begins<Vault>());
  ASSERT_TRUE(Ends<Vault>());
  EXPECT_THAT(Position(), IsNear(Vec3(0, 0, 4.15f), 0.2f));
  ExpectBodyReleased();

  // This box covers z 3.9 to 5 and so the landing at about 4.15. The stick still points forwards,
  // yet the figure must stay in front of the hurdle at z = 3.
  AddBox({-2, 0, 3.9f}, {2, 3, 5});
  PutAt({0, 0.02f, 0});
  Run(2);
  EXPECT_LT(Position().z, 3);
}

TEST(VaultCurve, RunsFromTheStartToTheEndBowingTowardsTheControlPoint) {
  const Vec3 start{0, 0, 0}, end{0, 0, 4}, top{0, 2, 2};
  const struct {
    float t;
    Vec3 point;
  } cases[] = {{0, start}, {0.5f, {0, 1, 2}}, {0.25f, {0, 0.75f, 1}}, {1, end}};
  // The control point is passed third, after the end, and the curve does not touch it. At t = 0.5
  // the weights are 0.25, 0.5 and 0.25, so a control point at height 2 lifts the curve to 1.
  for (const auto& [t, point] : cases) EXPECT_THAT(Vault::BezierLerp(start, end, top, t), IsNear(point, 1e-6f)) << t;
}

TEST_F(Traversal, RunsLevelAlongAWallFromARisingJump) {
  AddBox({0.8f, 0, 1}, {2, 5, 12});
  content::AddWallRunStart(level, {{0.8f, 0, 3}}, /*wallOnRight=*/true);
  PutAt({0, 1.5f, 2});
  Run(1);
  EXPECT_NEAR(Position().z, 2, 0.01f) << "a fall starts no run";

  PutAt({0, 0.02f, 1});
  Step(2);
  JumpForwards();
  ASSERT_TRUE(Begins<WallRun>());
  Run(0.2f);
  EXPECT_NEAR(Position().x, 0.46f, 0.01f);
  EXPECT_THAT(MeasureVelocity(), IsNear(Vec3(0, 0, 5), 0.01f));
  EXPECT_GT(At(Bone::FootL).x, At(Bone::Head).x) << "the feet are on the wall";
  ASSERT_TRUE(Ends<WallRun>());
  ExpectBodyReleased();
}

TEST_F(Traversal, PushesAndPullsACrateWithBothHandsButNotIntoAWall) {
  engine::SceneObject& crate = content::AddCrate(level, {0.2f, 0, 3});
  AddBox({-5, 0, -3}, {5, 3, -2});
  // Sent while the crate is still out of reach, the request must not be kept until the figure
  // arrives there.
  Send("OnInteract");
  Stick(0, 1);
  Run(1.5f);
  EXPECT_THAT(crate.Position(), IsNear(Vec3(0.2f, 0, 3), 1e-3f)) << "it takes a grip to move it";

  Send("OnInteract");
  Run(0.6f);
  EXPECT_THAT(MeasureVelocity(), IsNear(Vec3(0, 0, 2), 0.15f));
  // The figure walked along x = 0 and the crate stands at 0.2, so no difference in x means that
  // the grip lined them up.
  EXPECT_THAT(Position() - crate.Position(), IsNear(Vec3(0, 0, -1.38f), 0.05f));
  EXPECT_THAT(At(Bone::HandL), IsNear(crate.Position() + Vec3(-0.3f, 1.15f, -0.78f), 0.05f));

  Stick(0, -1);
  Run(0.2f);
  EXPECT_THAT(MeasureVelocity(), IsNear(Vec3(0, 0, -2), 0.15f));
  Run(3);
  // The figure backs up to the wall that ends at z = -2. The crate stays 1.38 ahead of it, and
  // -1.7 + 1.38 = -0.32.
  EXPECT_NEAR(Position().z, -1.7f, 0.05f);
  EXPECT_NEAR(crate.Position().z, -0.32f, 0.05f);

  Send("OnInteract");
  Stick(1, 0);
  Run(1);
  EXPECT_NEAR(crate.Position().x, 0.2f, 0.05f);
  EXPECT_LT(glm::distance(At(Bone::HandL), Position() + engine::kUp), 0.7f);
  Send("OnInteract");
  Step(2);
  EXPECT_TRUE(Doing<Locomotion>());
}

TEST_F(Traversal, ACrateGrippedAtACornerCannotBeGrippedFromAfarLater) {
  content::AddCrate(level, {-0.95f, 0, 0.95f});
  Run(0.2f);
  Send("OnInteract");
  ASSERT_TRUE(Begins<PushAbility>());
  Run(0.5f);
  Send("OnInteract");
  Run(0.3f);

  PutAt({20, 0.02f, 0});
  Run(0.3f);
  Send("OnInteract");
  EXPECT_FALSE(Begins<PushAbility>());
}

TEST_F(Traversal, TheTurnToACrateTakesTheSameTimeAtAnyFrameRate) {
  engine::SceneObject& crate = content::AddCrate(level, {0, 0, 3});
  float yawAt60 = 0;
  for (const float fps : {60, 120, 144}) {  // The approach lasts less than two frames at 30.
    frameTime = 1 / fps;
    PutAt(crate.Position() + Vec3(0.4f, 0.02f, -1.6f), 90);
    Run(0.3f);
    Send("OnInteract");
    ASSERT_TRUE(Begins<PushAbility>());
    // With the first frame this makes 1/12 of a second, which is a whole number of frames at each
    // rate: 5, 10 and 12. The headings are thus compared at the same moment.
    Run(1 / 12.0f - frameTime);  // It turned in its first frame too.
    const float yaw = HeadingOf(figure->Rotation());
    // The first pass supplies the reference for the others, so 60 must stay at the head of the
    // list.
    if (fps == 60) yawAt60 = yaw;
    EXPECT_NEAR(yaw, yawAt60, 1) << fps << " frames a second";
    Run(0.1f);
    Send("OnInteract");
    ASSERT_TRUE(Ends<PushAbility>());
  }
  EXPECT_GT(yawAt60, 20) << "it had only begun to turn";
  EXPECT_LT(yawAt60, 70) << "it had nearly turned";
}

TEST_F(Traversal, AnInterruptedPushLeavesTheCrateStanding) {
  engine::SceneObject& crate = content::AddCrate(level, {0, 0, 3});
  for (const int frames : {0, 40}) {
    PutAt(crate.Position() + Vec3(0, 0.02f, -1.6f));
    Run(0.3f);
    Stick(0, 1);
    Send("OnInteract");
    ASSERT_TRUE(Begins<PushAbility>());
    Step(frames);
    Stick(0, 0);
    ExpectInterruptible();

    const Vec3 left = crate.Position();
    Run(0.5f);
    EXPECT_EQ(crate.Position(), left);
    // A crate left non-kinematic would go on reacting to forces and contacts after the push has
    // ended.
    EXPECT_TRUE(crate.Get<engine::RigidBody>()->IsKinematic());
    EXPECT_FALSE(crate.GetInChildren<GrabTrigger>()->characterRefCollider->Enabled());
  }
}

TEST_F(Traversal, AMoveThatIsCutShortAtAnyMomentGivesTheBodyBack) {
  AddTowerWithLadder(10);
  AddClimbable({18, 0, 1}, {22, 1.5f, 5});
  AddClimbable({28, 0, 1}, {32, 3, 5});
  AddHurdle(40);
  content::AddWallRunStart(level, {{49.5f, 0, 1}}, /*wallOnRight=*/false);
  AddClimbable({58, 0, -3}, {62, 4, 1.5f});
  Send("OnWalk");  // Which lowering oneself over an edge takes.

  for (const Vec3 start :
       {Vec3(10, 1.5f, 0.5f), {20, 0.6f, 0.5f}, {30, 1.2f, 0.6f}, {40, 0, 2.5f}, {50, 0.8f, 0.5f}, {60, 4.02f, 0.5f}}) {
    for (const int frames : {0, 14, 28, 60}) {
      SCOPED_TRACE(testing::Message() << "x " << start.x << ", after " << frames);
      PutAt(start);
      // The upward speed stands in for a jump, because a wall run, for one, does not start from a
      // fall.
      Part<IMover>().SetVelocity(engine::kUp * 1.9f);
      Stick(0, 1);
      // The general type is asked for because the start decides which move begins.
      ASSERT_TRUE(Begins<TraversalAbility>());
      Step(frames);
      ExpectInterruptible();
    }
  }
}

}  // namespace
}  // namespace character
