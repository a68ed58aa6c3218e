/*
 * Hangs the character on ledges and checks how it holds on, shimmies, turns corners, hops, climbs
 * up and lets go. A test builds the ledges first, then calls Catch, which puts the figure at
 * hanging height and waits for it to settle, and steers it from there with the stick and with jump
 * or drop messages. ExpectHanging is the shared check after a move: it compares the body with the
 * ledge's top and the hands with their goals. Heights are passed as the height of a ledge's top,
 * and HangHeight converts them to the figure's own position.
 */
#include "character/abilities/locomotion.h"
#include "character/climbing/drop_to_climb.h"
#include "content/climbing_props.h"
#include "support/climber.h"

namespace character {
namespace {

using engine::Bone;
using engine::Vec2;
using engine::Vec3;
using support::AddBox;
using support::IsNear;

constexpr float kFace = 2;  ///< The z of the ledges' front.
// The offset's x is the distance that the hanging figure keeps from the ledge's front, and its y
// is the figure's height relative to the ledge's top.
constexpr float kHangZ = kFace - content::kHangOffset.x;

constexpr float HangHeight(float top) { return top + content::kHangOffset.y; }

class Ledges : public support::ClimberTest {
 protected:
  /// A wall behind the ledges, which leaves no room to stand on them.
  static void AddWall() { AddBox({-20, 0, kFace + 0.25f}, {20, 20, kFace + 1}); }
  // The sill is 0.25 deep and so ends exactly where AddWall's wall begins.
  static engine::BoxCollider& AddSill(float left, float right, float top) {
    return AddClimbable({left, top - 0.2f, kFace}, {right, top, kFace + 0.25f});
  }
  // Unlike a plain sill, a hold carries grab points. They face against the forward axis, towards
  // the figure that hangs in front.
  static Ledge& AddHold(float x, float top) {
    return content::AddGrabPoints(AddSill(x - 0.5f, x + 0.5f, top), -engine::kForward);
  }

  /// Lets the figure fall past the ledge, and waits until it has settled there.
  void Catch(float top, float x = 0) {
    PutAt({x, HangHeight(top), kHangZ});
    ASSERT_TRUE(Begins<ClimbAbility>());
    Run(0.7f);
  }

  void Hop(Vec2 stick) {
    Stick(stick.x, stick.y);
    // The direction has to be in force before the jump arrives. The stick is centred afterwards so
    // that the figure does not shimmy away from where it lands.
    Step(2);
    Send("OnJump");
    Step();
    Stick(0, 0);
  }

  void ExpectHanging(float top, Vec3 facing = engine::kForward) {
    EXPECT_TRUE(Part<ClimbAbility>().IsHanging());
    EXPECT_NEAR(Position().y, HangHeight(top), 0.01f);
    EXPECT_THAT(figure->Forward(), IsNear(facing, 0.01f));
    for (const auto& [hand, goal] :
         {std::pair{Bone::HandL, "Current Left Hand IK"}, {Bone::HandR, "Current Right Hand IK"}}) {
      EXPECT_THAT(At(hand), IsNear(figure->Find(goal)->Position(), 0.05f));
      // The goal itself could be misplaced, so the hand is also compared with the ledge.
      EXPECT_NEAR(At(hand).y, top, 0.06f);
    }
  }
};

TEST_F(Ledges, AJumpAtAWallEndsOnTopOfItWithOrWithoutAFoothold) {
  AddClimbable({-2, 0, kFace}, {2, 3, 6});
  AddClimbable({8, 2.8f, kFace}, {12, 3, 6});
  const struct {
    float x;
    const char* climb;
    float frameTime;
  } cases[] = {{0, "Climb.Climb up", 1.0f / 60}, {0, "Climb.Climb up", 0.1f}, {10, "Hang Climb Up - End", 1.0f / 120}};
  // The block at x = 0 reaches down to the ground and gives the feet a hold. The slab at x = 10 is
  // 0.2 thick, so the legs hang free and another climb plays.
  for (const auto& test : cases) {
    frameTime = test.frameTime;
    PutAt({test.x, 0.02f, kHangZ});
    Run(0.5f);
    EXPECT_TRUE(Doing<Locomotion>()) << "nothing is caught from the ground";

    Send("OnJump");
    ASSERT_TRUE(Plays(test.climb));
    ASSERT_TRUE(Ends<ClimbAbility>());
    EXPECT_NEAR(Position().y, 3, 0.05f);
    Run(0.5f);
    EXPECT_THAT(Position(), IsNear(Vec3(test.x, 3, kFace + 0.5f), 0.35f));
    ExpectBodyReleased();
  }
}

TEST_F(Ledges, HangsStillUnderAWallAndShimmiesToAStopAtEitherEnd) {
  AddWall();
  AddSill(-2, 2, 4);
  Catch(4);
  ExpectHanging(4);
  EXPECT_THAT(MeasureVelocity(2), IsNear(engine::kZero, 1e-4f));

  for (const float side : {1.0f, -1.0f}) {
    Stick(side, 0);
    Run(0.4f);
    EXPECT_NEAR(MeasureVelocity().x, side, 0.2f);
    ExpectHanging(4);
    Run(4);
    // The figure stops 0.17 short of the sill's end at 2. The second pass has to cover 3.66 from
    // end to end, for which 4.4 seconds at about 1 a second suffice.
    EXPECT_THAT(Position(), IsNear(Vec3(side * 1.83f, HangHeight(4), kHangZ), 0.1f));
    EXPECT_THAT(MeasureVelocity(), IsNear(engine::kZero, 1e-3f));
  }
}

TEST_F(Ledges, SidewaysInputAtTheCatchKeepsTheFigureHangingWhereItCouldClimbUp) {
  AddClimbable({-9, 0, kFace}, {9, 4, 6});
  // Set before the catch, since a figure without input climbs onto such a block by itself, as
  // after the jump in the first test.
  Stick(1, 0);
  Catch(4);
  EXPECT_TRUE(Part<ClimbAbility>().IsHanging());
}

TEST_F(Ledges, GoesRoundOuterCorners) {
  AddClimbable({-1.5f, 3.8f, kFace}, {1.5f, 4, 5});
  // The pillar is 0.25 narrower than the slab on each side, which leaves a sill all the way round
  // but no room to stand.
  AddBox({-1.25f, 0, kFace + 0.25f}, {1.25f, 9, 4.75f});
  for (const float side : {1.0f, -1.0f}) {
    Catch(4);
    Stick(side, 0);
    ASSERT_TRUE(Plays(side > 0 ? "Climb.Right Corner Out" : "Climb.Left Corner Out"));
    Stick(0, 0);
    Run(1);
    ExpectHanging(4, {-side, 0, 0});
    EXPECT_NEAR(Position().x, side * (1.5f + content::kHangOffset.x), 0.01f);
    ExpectInterruptible();
  }
}

TEST_F(Ledges, CrossesAnInnerCorner) {
  AddWall();
  AddSill(-2, 3, 4);
  AddBox({3.25f, 0, -3}, {4, 9, 3});
  AddClimbable({3, 3.8f, -3}, {3.25f, 4, kFace});
  Catch(4);
  Stick(1, 0);
  // No jump is sent here: holding the stick towards the corner is enough to cross to the ledge
  // along x = 3.
  ASSERT_TRUE(Plays("Climb.Hop Right"));
  Run(1);
  ExpectHanging(4, engine::kRight);
  EXPECT_NEAR(Position().x, 3 - content::kHangOffset.x, 0.01f);
}

TEST_F(Ledges, DropsToALowerLedgeAndThenToTheGround) {
  AddWall();
  AddSill(-2, 2, 5);
  AddSill(-2, 2, 3.8f);
  Catch(5);
  Send("OnDrop");
  ASSERT_TRUE(Plays("Climb.Hop Drop"));
  Run(1);
  ExpectHanging(3.8f);

  Send("OnDrop");
  ASSERT_TRUE(Ends<ClimbAbility>());
  EXPECT_LT(Part<IMover>().GetVelocity().y, -3);
  Run(1);
  EXPECT_NEAR(Position().y, 0, 0.05f);
  ExpectBodyReleased();
}

TEST_F(Ledges, ASlowFrameAfterADropOrAnInnerCornerDoesNotLetGo) {
  AddWall();
  AddSill(-2, 3, 5);
  AddSill(-2, 3, 3.8f);
  AddBox({3.25f, 0, -3}, {4, 9, 3});
  AddClimbable({3, 3.6f, -3}, {3.25f, 3.8f, kFace});
  for (const float slowFrame : {0.25f, 1 / 3.0f}) {
    SCOPED_TRACE(slowFrame);
    frameTime = 1 / 60.0f;
    Catch(5);
    Send("OnDrop");
    // The slow frames begin after the request, so the whole drop passes in a handful of them: two
    // seconds are 8 frames of 0.25. The catch before it and the settling after it run at the
    // normal rate.
    frameTime = slowFrame;
    Run(2);
    frameTime = 1 / 60.0f;
    Run(0.5f);
    ExpectHanging(3.8f);

    frameTime = slowFrame;
    Stick(1, 0);
    Run(2);
    Stick(0, 0);
    frameTime = 1 / 60.0f;
    Run(0.5f);
    ExpectHanging(3.8f, engine::kRight);
    ExpectInterruptible();
  }
}

TEST_F(Ledges, LowersItselfOverAnEdgeOnlyWhileWalkingAndTurnsToFaceIt) {
  AddClimbable({-9, 3.8f, kFace}, {9, 4, 9});
  PutAt({0, 4.02f, 5}, 180);
  Stick(0, -1);
  EXPECT_FALSE(Begins<DropToClimb>());
  EXPECT_NEAR(Position().y, 0, 0.05f) << "it ran off the edge";

  PutAt({0, 4.02f, 5}, 180);
  Send("OnWalk");
  ASSERT_TRUE(Begins<DropToClimb>());
  // The slanted stick must not shift the figure on its way down, so x is still expected near 0.
  Stick(0.3f, -1);
  ASSERT_TRUE(Begins<ClimbAbility>());
  EXPECT_THAT(Position(), IsNear(Vec3(0, HangHeight(4), kHangZ), 0.15f));
  Run(1);
  // The figure walked to the edge with a heading of 180, so facing forwards here means that it has
  // turned round.
  ExpectHanging(4);
}

TEST_F(Ledges, HopsInEachDirectionButNotAtNothing) {
  AddWall();
  AddHold(0, 4);
  AddHold(2, 4);
  AddHold(0, 4.9f);
  Catch(4);
  const struct {
    Vec2 stick;
    const char* state;
    float x;
    float top;
  } hops[] = {{{-1, 0}, "Climb.Brace Idle", 0, 4},
              {{1, 0}, "Climb.Hop Right", 2, 4},
              {{-1, 0}, "Climb.Hop Left", 0, 4},
              {{0, 1}, "Climb.Hop Up", 0, 4.9f},
              {{-0.7f, -0.7f}, "Climb.Hop Drop", 0, 4}};
  // Each hop starts where the one before it ended. The first finds no hold to the left and stays,
  // and the last goes from 4.9 back to 4 although the stick is slanted.
  for (const auto& hop : hops) {
    SCOPED_TRACE(hop.state);
    Hop(hop.stick);
    ASSERT_TRUE(Plays(hop.state));
    Run(1.2f);
    ExpectHanging(hop.top);
    EXPECT_NEAR(Position().x, hop.x, 0.1f);
  }
}

TEST_F(Ledges, AJumpAfterAHopToAVanishedLedgeLooksAfreshAndLetsGo) {
  AddWall();
  AddHold(0, 4);
  engine::BoxCollider& next = AddSill(1.5f, 2.5f, 4);
  content::AddGrabPoints(next, -engine::kForward);
  Catch(4);
  frameTime = 0.07f;  // The hop then ends after the time that it must rest before the next.
  Stick(1, 0);
  Step(2);
  Send("OnJump");
  Step();
  next.SetEnabled(false);
  auto& climb = Part<ClimbAbility>();
  // Repeating the jump puts a request into the very frame in which the hop ends. The limit of ten
  // frames keeps a hop that does not end from hanging the test.
  for (int frame = 0; frame < 10 && climb._context.CurrentClimbState == &climb._context.ClimbJump; ++frame) {
    Send("OnJump");
    Step();
  }
  EXPECT_EQ(climb._context.CurrentClimbState, &climb._context.Idle) << "nothing is left to hop to";
  Step();
  EXPECT_FALSE(Doing<ClimbAbility>());
}

TEST_F(Ledges, LeapsSidewaysFromALedgeThatAllowsIt) {
  AddWall();
  AddHold(0, 4).canFreelyJump = true;
  Catch(4);
  Hop({-1, 0});
  ASSERT_TRUE(Ends<ClimbAbility>());
  EXPECT_LT(Position().x, -1.5f);
  EXPECT_GT(Position().y, HangHeight(4) + 0.8f);
  ExpectBodyReleased();
}

TEST_F(Ledges, JumpsBackIntoTheOpenOrToALedgeBehind) {
  AddWall();
  AddSill(-2, 2, 4);
  Catch(4);
  Hop({0.1f, -1});
  Run(2);
  EXPECT_TRUE(Doing<Locomotion>());
  EXPECT_LT(Position().z, -1);
  EXPECT_THAT(figure->Forward(), IsNear(-engine::kForward, 0.01f));

  AddBox({-2, 0, -3}, {2, 9, -2.25f});
  content::AddGrabPoints(AddClimbable({-2, 4.2f, -2.25f}, {2, 4.4f, -2}), engine::kForward);
  Catch(4);
  Hop({0.1f, -1});
  Run(2);
  ExpectHanging(4.4f, -engine::kForward);
}

TEST_F(Ledges, AnInterruptedPushOffLaunchesNothingLater) {
  AddWall();
  AddSill(-2, 2, 4);
  Catch(4);
  Hop({0.1f, -1});
  Step(10);
  ExpectInterruptible();

  Catch(4);
  // The push-off clip is played with no jump asked for, so a launch left over from the interrupted
  // one would show as a change in z.
  Part<engine::Animator>().Play("Climb.Jump From Wall", 0, 0.7f);
  Run(0.5f);
  EXPECT_NEAR(Position().z, kHangZ, 0.01f);
}

TEST_F(Ledges, RidesAMovingLedgeAndFallsWhenItIsDestroyed) {
  AddWall();
  engine::SceneObject& sill = AddSill(-1, 1, 4).Object();
  Catch(4);
  const Vec3 grip = Position() - sill.Position();
  for (int frame = 0; frame < 60; ++frame) {
    sill.SetPosition(sill.Position() + Vec3(0.05f, 0.02f, 0));
    Step();
    ASSERT_THAT(Position() - sill.Position(), IsNear(grip, 0.01f));
  }

  sill.Destroy();
  Run(1.5f);
  EXPECT_NEAR(Position().y, 0, 0.05f);
  // A ledge in the same place must be catchable again. The 1.5 seconds of falling have outlasted
  // the one-second block on a lost ledge.
  AddSill(-1, 1, 4);
  Catch(4);
  ExpectHanging(4);
}

TEST_F(Ledges, ALostLedgeCannotBeCaughtForASecondAndAnIgnoredOneNever) {
  AddWall();
  engine::BoxCollider& sill = AddSill(-2, 2, 4);
  const auto offeredFor = [&](float seconds) {
    // The figure is put back at the ledge at each check until it climbs. The comma makes that
    // branch yield false, so it does not end the wait.
    return RunUntil([&] { return Doing<ClimbAbility>() || (PutAt({0, HangHeight(4), kHangZ}), false); }, seconds);
  };
  Catch(4);
  sill.SetEnabled(false);
  ASSERT_TRUE(Ends<ClimbAbility>());
  sill.SetEnabled(true);
  EXPECT_FALSE(offeredFor(0.9f));
  EXPECT_TRUE(offeredFor(0.2f));

  sill.Object().tag = "Slippery";
  Part<ClimbAbility>().ignoreTags = {"Slippery"};
  ASSERT_TRUE(Ends<ClimbAbility>());
  // Two seconds outlast the block on a lost ledge, so it is the tag that still keeps the figure
  // off.
  EXPECT_FALSE(offeredFor(2));
}

TEST_F(Ledges, AMarkerOffersItsNearestGrabPointUnlessThatIsFarAlongTheSameFace) {
  engine::SceneObject& marker = engine::CreateObject("Ledge");
  engine::SceneObject& near = marker.AddChild("Near");
  engine::SceneObject& limit = marker.AddChild("Limit", {5, 0, 0});
  limit.tag = kLedgeLimitTag;
  auto& ledge = marker.Add<Ledge>();
  EXPECT_EQ(ledge.GetClosestPoint({}), nullptr);

  ledge.grabPoints = {near, limit};
  EXPECT_EQ(ledge.GetClosestPoint({1, 0, 0}), &near);
  EXPECT_EQ(ledge.GetClosestPoint({0.25f, 0, 0}, engine::kForward), &near);
  // Given a facing, the marker refuses a point more than 0.25 away along the face. Without one, or
  // when the distance lies along the facing, the nearest point is returned however far it is.
  EXPECT_EQ(ledge.GetClosestPoint({0.26f, 0, 0}, engine::kForward), nullptr);
  EXPECT_EQ(ledge.GetClosestPoint({1, 0, 0}, engine::kRight), &near);
  // The point tagged as a limit is offered from 1 away, four times the distance allowed to an
  // ordinary one.
  EXPECT_EQ(ledge.GetClosestPoint({4, 0, 0}, engine::kForward), &limit);
}

}  // namespace
}  // namespace character
