/*
 * Drives an animator over a small hand-made skeleton and checks the resulting bone positions,
 * angles, events and root motion. The clips and the controller are JSON texts with round numbers,
 * so the expected values can be worked out by hand. MakeController joins the two; the fixture
 * builds a figure with bones from the result and attaches the animator, and each test then picks
 * states and lets time run.
 */
#include "engine/animation/animator.h"

#include "support/test_engine.h"

namespace engine {
namespace {

using support::IsNear;
using testing::ElementsAre;
using testing::HasSubstr;

// Bow bends the spine by 60 degrees, which is what Bow() measures. Point lifts the right arm
// sideways and travels 2 along x; Turn travels 3 ahead while turning by 90 degrees. Neither of
// those two loops.
constexpr char kClips[] = R"({
  "Still": {"seconds": 1, "loop": true},
  "Bow": {"seconds": 1, "loop": true, "turn": {"spine": [60, 0, 0]}, "curves": {"Grip": 1}, "events": {"Step": [0.5]}},
  "Point": {"seconds": 1, "turn": {"upperArmR": [0, 0, 90]}, "travel": [[0, 0, 0, 0], [1, 2, 0, 0]]},
  "Turn": {"seconds": 1, "travel": [[0, 0, 0, 0], [1, 0, 0, 3]], "yaw": [[0, 0], [1, 90]]}
})";

// The joints are given in the figure's space, with the arms hanging straight down: a hand is 1.5 -
// 0.9 = 0.6 below its shoulder. The first layer moves the whole body, the second only the right
// arm, and it starts in a state without a clip.
constexpr char kDefinition[] = R"({
  "skeleton": {
    "hips": [0, 1, 0], "spine": [0, 1.1, 0], "chest": [0, 1.3, 0], "head": [0, 1.6, 0],
    "upperArmL": [-0.3, 1.5, 0], "lowerArmL": [-0.3, 1.2, 0], "handL": [-0.3, 0.9, 0],
    "upperArmR": [0.3, 1.5, 0], "lowerArmR": [0.3, 1.2, 0], "handR": [0.3, 0.9, 0],
    "upperLegL": [-0.1, 0.9, 0], "lowerLegL": [-0.1, 0.5, 0], "footL": [-0.1, 0.1, 0],
    "upperLegR": [0.1, 0.9, 0], "lowerLegR": [0.1, 0.5, 0], "footR": [0.1, 0.1, 0]},
  "parameters": ["Mix", "Grip", "Mirror"],
  "layers": [
    {"ik": true, "states": [
      {"name": "Blend", "blend": "Mix", "between": [{"at": 0, "clip": "Still"}, {"at": 2, "clip": "Bow"}]},
      {"name": "Point", "clip": "Point", "mirror": "Mirror"},
      {"name": "Turn", "clip": "Turn", "steady": true},
      {"name": "Brief", "clip": "Point", "exit": {"phase": 0.5, "to": "Blend", "seconds": 0.2}}]},
    {"bones": ["upperArmR"], "states": [{"name": "Empty"}, {"name": "Point", "clip": "Point"}]}]
})";

SharedController MakeController(std::string_view clips) {
  const std::array files = {JsonNode::Parse(clips, "clips")};
  return std::make_shared<const AnimationController>(JsonNode::Parse(kDefinition, "controller"), files);
}

class AnimatorTest : public support::EngineTest {
 protected:
  // The order of these members matters, because each initialiser uses members declared above it.
  SharedController controller = MakeController(kClips);
  SceneObject& figure = CreateObject("Figure");
  SceneObject& hips = AddBones(figure, controller->Skeleton());
  Animator& animator = figure.Add<Animator>(controller);

  Vec3 At(Bone bone) const { return animator.GetBone(bone)->Position(); }
  float Bow() const { return AngleBetween(animator.GetBone(Bone::Spine)->Up(), kUp); }

  // Moves the figure by the clip's root motion. The rotation is multiplied on the right, so it
  // turns the figure about its own axes.
  void FollowRootMotion() {
    animator.onRootMotion.Add(&figure, [this] {
      animator.ApplyRootTravel();
      figure.SetRotation(figure.Rotation() * animator.DeltaRotation());
    });
  }
};

TEST_F(AnimatorTest, BlendsPosesCurvesAndEventWeightsAlongAParameter) {
  std::vector<float> stepWeights;
  animator.onEvent.Add(&figure, [&](const AnimationEvent& event) { stepWeights.push_back(event.clipWeight); });

  // Mix 1 lies halfway between Still at 0 and Bow at 2, so the bend is 30 degrees, and the Grip
  // curve and the event arrive with half their weight.
  animator.SetFloat("Mix", 1);
  Run(1);
  EXPECT_NEAR(Bow(), 30, 0.1f);
  EXPECT_FLOAT_EQ(animator.GetFloat("Grip"), 0.5f);

  // Mix 9 is beyond the last entry and counts as 2, which is Bow alone. At double speed one second
  // holds two rounds, hence two more events of weight 1.
  animator.SetFloat("Mix", 9);
  animator.speed = 2;
  Run(1);
  EXPECT_NEAR(Bow(), 60, 0.1f);
  EXPECT_THAT(stepWeights, ElementsAre(0.5f, 1, 1));
}

TEST_F(AnimatorTest, FadesWithoutAJumpEvenWhenAFadeIsInterrupted) {
  animator.SetFloat("Mix", 2);
  Step();
  animator.CrossFade("Point", 0.5f);
  EXPECT_TRUE(animator.InTransition());
  Run(0.25f);
  // The state being left stays the current one until the fade is over.
  EXPECT_TRUE(animator.CurrentState().Is("Blend"));
  EXPECT_NEAR(Bow(), 30, 1);

  animator.CrossFade("Turn", 0.5f, 0.25f);
  Step();
  // The new fade has to set out from the half-bent pose of about 30 degrees, not from the 60 of
  // Blend or the 0 of Turn.
  EXPECT_NEAR(Bow(), 27, 2);
  Run(0.5f);
  EXPECT_FALSE(animator.InTransition());
  EXPECT_TRUE(animator.CurrentState().Is("Turn"));
  // Turn was entered at phase 0.25 and then ran for 0.5 seconds and one step.
  EXPECT_NEAR(animator.CurrentState().normalizedTime, 0.77f, 0.01f);
}

TEST_F(AnimatorTest, AStateStaysAtItsEndUnlessItHasAnExit) {
  frameTime = 0.1f;
  // One frame now covers 0.1 * 7 = 0.7 of a clip, so a frame can leap over the end of Point or the
  // exit of Brief at 0.5. Neither may be missed.
  animator.speed = 7;
  animator.Play("Point");
  Run(1);
  EXPECT_THAT(animator.CurrentState().normalizedTime, testing::AllOf(testing::Gt(0.99f), testing::Lt(1)));

  animator.Play("Brief");
  Run(0.5f);
  EXPECT_TRUE(animator.CurrentState().Is("Blend"));

  animator.Play("Turn");
  // An unknown state name must leave Turn playing undisturbed.
  animator.CrossFade("No such state", 0.1f);
  Run(0.5f);
  EXPECT_NEAR(animator.CurrentState().normalizedTime, 0.5f, 0.01f) << "a steady state ignores the playback speed";
}

TEST_F(AnimatorTest, AnUpperLayerMovesOnlyItsBonesAndSurvivesARebind) {
  animator.SetFloat("Mix", 2);
  animator.Play("Point", 1);
  animator.Rebind();
  // An update of zero seconds writes the pose without moving time on.
  animator.Update(0);
  EXPECT_NEAR(Bow(), 60, 0.1f);
  // The raised arm puts the hand at 0.3 + 0.6 = 0.9. The bow turns about the x axis and so leaves
  // x alone.
  EXPECT_NEAR(At(Bone::HandR).x, 0.9f, 0.001f);

  animator.SetLayerWeight(1, 0);
  Step();
  EXPECT_NEAR(At(Bone::HandR).x, 0.3f, 0.001f);
}

TEST_F(AnimatorTest, MirroringSwapsThePoseAndTheRootMotion) {
  FollowRootMotion();
  animator.Play("Point");
  animator.SetBool("Mirror", true);
  // The clip lasts one second; the extra half shows that the travel ends with it.
  Run(1.5f);
  EXPECT_THAT(figure.Position(), IsNear(Vec3(-2, 0, 0), 0.01f));
  // The left hand is 0.3 + 0.6 from the middle, on top of the mirrored travel of -2.
  EXPECT_THAT(At(Bone::HandL), IsNear(Vec3(-2.9f, 1.5f, 0), 0.01f));
}

TEST_F(AnimatorTest, RootMotionFollowsTheClipAndCanBeSteeredOntoATarget) {
  FollowRootMotion();
  figure.SetRotation(YawRotation(90));
  animator.Play("Turn");
  Run(1.2f);
  // The figure faces along x at the start, so the 3 units ahead become x = 3. The turn on the way
  // does not bend the path.
  EXPECT_THAT(figure.Position(), IsNear(Vec3(3, 0, 0), 0.01f));
  EXPECT_THAT(figure.Forward(), IsNear(-kForward, 0.01f));

  // A coarse and a fine frame time must both bring the foot onto the target.
  for (const float seconds : {0.1f, 1.0f / 120}) {
    frameTime = seconds;
    const Pose target{{figure.Position().x + 2, 1, 5}, YawRotation(30)};
    animator.Play("Turn");
    animator.MatchTarget({.target = target, .part = IkGoal::RightFoot, .rotationWeight = 1, .start = 0.4f});
    ASSERT_TRUE(RunUntil([&] { return !animator.IsMatchingTarget(); }));
    // The target is where the sole goes: the foot bone ends 0.1 above it, its height in the
    // skeleton.
    EXPECT_THAT(At(Bone::FootR), IsNear(target.position + kUp * 0.1f, 0.01f));
    EXPECT_NEAR(YawOf(figure.Forward()), 30, 0.1f);
  }
}

TEST_F(AnimatorTest, InverseKinematicsBendsLimbsTheNaturalWayForOneFrame) {
  // Facing along x, the figure has its left side towards positive z, so the left shoulder is at z
  // = 0.3. The goals below are world positions.
  figure.SetPose({{5, 0, 0}, YawRotation(90)});
  animator.onIkPass.Add(&figure, [&] {
    animator.SetIkPosition(IkGoal::LeftFoot, {5, 0.4f, 0.1f}, 1);
    animator.SetIkPosition(IkGoal::RightHand, {5.4f, 1.5f, -0.3f}, 1);
    animator.SetIkRotation(IkGoal::RightHand, kNoRotation, 1);
    animator.SetIkPosition(IkGoal::LeftHand, {5, 1.5f, 9}, 1);
  });
  Step();
  EXPECT_THAT(At(Bone::FootL), IsNear(Vec3(5, 0.4f, 0.1f), 0.001f));
  EXPECT_GT(At(Bone::LowerLegL).x, 5.2f) << "the knee is in front";
  EXPECT_THAT(At(Bone::HandR), IsNear(Vec3(5.4f, 1.5f, -0.3f), 0.001f));
  EXPECT_LT(At(Bone::LowerArmR).y, 1.4f) << "the elbow hangs";
  EXPECT_THAT(animator.GetBone(Bone::HandR)->Forward(), IsNear(kForward, 0.001f));
  // The goal at z = 9 is out of reach, so the arm stretches fully towards it: 0.3 + 0.6 = 0.9.
  EXPECT_THAT(At(Bone::HandL), IsNear(Vec3(5, 1.5f, 0.9f), 0.001f));

  // Goals last for one frame. Without the handler to set them again, the foot drops back to its
  // clip height.
  animator.onIkPass.Clear();
  Step();
  EXPECT_NEAR(At(Bone::FootL).y, 0.1f, 0.001f);
}

TEST_F(AnimatorTest, AnotherAvatarChangesTheProportionsAndHiddenBonesRest) {
  auto tall = std::make_shared<Avatar>(controller->Skeleton());
  tall->joints[Bone::Head].y = 2;
  animator.SetAvatar(tall);
  Step();
  EXPECT_FLOAT_EQ(At(Bone::Head).y, 2);

  // With the hips inactive the pose is no longer written to the bones, but the state's time goes
  // on.
  hips.SetActive(false);
  animator.Play("Point");
  Run(0.5f);
  EXPECT_FLOAT_EQ(At(Bone::HandR).x, 0.3f);
  EXPECT_NEAR(animator.CurrentState().normalizedTime, 0.5f, 0.01f);
}

// Each bad clip text must raise a DataError whose message names the fault. Entries are counted
// from one. The last text is valid in itself and fails because the controller asks for clips it
// lacks.
TEST(ClipFile, NamesWhatIsWrong) {
  const struct {
    const char* clips;
    const char* complaint;
  } cases[] = {
      {R"({"A": {"seconds": 1, "turn": {"tail": [0, 0, 0]}}})", R"("A": "turn": "tail" must be named after a bone)"},
      {R"({"A": {"seconds": 1, "shift": [[0.5, 0, 0, 0], [0.2, 0, 0, 0]]}})", "entry 2 must be later"},
      {R"({"A": {"seconds": 1, "reach": {"head": [0, 0, 0]}}})", "for hands and feet only"},
      {R"({"A": {"like": "B"}})", "the name of an earlier clip"},
      {R"({"A": {"seconds": 1}})", R"("clip" must be the name of a clip)"}};
  for (const auto& test : cases) {
    EXPECT_THAT([&] { MakeController(test.clips); }, testing::ThrowsMessage<DataError>(HasSubstr(test.complaint)));
  }
}

}  // namespace
}  // namespace engine
