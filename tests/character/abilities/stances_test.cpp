#include "character/abilities/crawl.h"
#include "character/abilities/crouch.h"
#include "character/abilities/locomotion.h"
#include "character/abilities/roll.h"
#include "character/abilities/strafe.h"
#include "support/steered_figure.h"

namespace character {
namespace {

using engine::Vec3;
using support::IsNear;

class Stances : public support::SteeredFigureTest {
 protected:
  Stances() { Spawn(); }

  /// A roof at that height from z = 2 to z = 8.
  static void AddRoof(float height) { support::AddBox({-3, height, 2}, {3, height + 0.2f, 8}); }
  bool Reach(float z) {
    return RunUntil([&] { return Position().z > z; });
  }
  float Height() const { return Part<ICapsule>().GetCapsuleHeight(); }
};

TEST_F(Stances, ALowRoofKeepsTheFigureCrouchedUntilItIsOutAgain) {
  AddRoof(1.3f);
  Send("OnCrouch");
  Stick(0, 1);
  ASSERT_TRUE(Reach(3));
  Send("OnCrouch", false);
  Send("OnJump");
  EXPECT_THAT(MeasureVelocity(1), IsNear(Vec3(0, 0, 3), 0.05f));
  EXPECT_TRUE(Doing<Crouch>());

  ASSERT_TRUE(Reach(9));
  EXPECT_TRUE(Doing<Locomotion>());
  EXPECT_EQ(Height(), content::kCharacterHeight);
}

TEST_F(Stances, ACrawlerLiesDownFirstAndGetsUpOnlyWhereThereIsRoom) {
  AddRoof(0.7f);
  Send("OnCrawl");
  Stick(0, 1);
  EXPECT_EQ(MeasureVelocity(0.2f).z, 0);
  ASSERT_TRUE(Reach(3));
  Send("OnCrawl");
  EXPECT_THAT(MeasureVelocity(1), IsNear(Vec3(0, 0, 2), 0.05f));

  ASSERT_TRUE(Reach(9));
  EXPECT_TRUE(Doing<Crawl>());
  Send("OnCrawl");
  EXPECT_TRUE(RunUntil([&] { return Doing<Locomotion>(); }, 2));
  EXPECT_EQ(Part<ICapsule>().GetCapsuleRadius(), content::kCharacterRadius);
}

TEST_F(Stances, ARollGoesWhereTheStickPointedAndEndsByItself) {
  Stick(-1, 0);
  Send("OnRoll");
  Step();
  Stick(0, 0);
  EXPECT_THAT(MeasureVelocity(0.3f), IsNear(Vec3(-7, 0, 0), 0.05f));
  EXPECT_TRUE(RunUntil([&] { return Doing<Locomotion>(); }, 2));
  EXPECT_THAT(figure->Forward(), IsNear(-engine::kRight, 0.1f));
}

TEST_F(Stances, ARollThatEndsUnderARoofLeavesTheFigureCrouchedOnTheFloor) {
  AddRoof(1.3f);
  Send("OnRoll");
  Step();
  ASSERT_TRUE(Doing<Roll>());
  EXPECT_LT(MeasurePeak(2), 0.05f);
  EXPECT_TRUE(Doing<Crouch>());
  EXPECT_NEAR(Position().y, 0, 0.03f);
}

TEST_F(Stances, AStraferFacesWhereTheCameraLooks) {
  camera.Object().SetRotation(engine::YawRotation(90));
  Send("OnZoom");
  Stick(1, 0);
  Run(1);
  EXPECT_THAT(MeasureVelocity(), IsNear(Vec3(0, 0, -2), 0.02f));
  EXPECT_THAT(figure->Forward(), IsNear(engine::kRight, 1e-3f));
  EXPECT_NEAR(Part<engine::Animator>().GetFloat("Horizontal"), 1, 0.01f);

  Send("OnZoom", false);
  Step();
  EXPECT_FALSE(Doing<Strafe>());
}

}  // namespace
}  // namespace character
