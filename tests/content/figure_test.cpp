/*
 * Poses an animated figure and checks its bones in world space while it runs. The tests set the
 * animator's parameters, start a state and then step frames, since bone positions are read after a
 * step.
 */
#include "content/figure.h"

#include "support/test_engine.h"

namespace content {
namespace {

using engine::Bone;
using engine::Vec3;

class FigureTest : public support::EngineTest {
 protected:
  engine::SceneObject& body = engine::CreateObject("Figure");
  // Needs body, so it must stay declared after it.
  engine::Animator& animator = AddFigure(body).animator;

  Vec3 At(Bone bone) const { return animator.GetBone(bone)->Position(); }
};

TEST_F(FigureTest, APlantedFootKeepsItsPlaceAtEveryGroundSpeed) {
  const struct {
    float ground;
    float playback;
  } cases[] = {{2, 1}, {kRunCycleSpeed, 1}, {12, 1}, {30, 30 / kRunCycleSpeed}};
  for (const auto [ground, playback] : cases) {
    animator.SetFloat("Speed", ground);
    animator.speed = playback;
    // The figure advances 2 cm a frame at any speed, so 14 frames cover 0.28 m in each case.
    frameTime = 0.02f / ground;
    animator.Play("Grounded", 0, 0.07f);
    Step();
    const Vec3 planted = At(Bone::FootL);
    for (int frame = 0; frame < 14; ++frame) {
      body.SetPosition(body.Position() + engine::kForward * ground * frameTime);
      Step();
    }
    EXPECT_THAT(At(Bone::FootL), support::IsNear(planted, 0.03f)) << ground;
    EXPECT_NEAR(planted.y, 0.1f, 0.02f);
  }
}

TEST_F(FigureTest, CarriesOverheadWithBothHandsWhileRunning) {
  animator.SetFloat("Speed", kRunCycleSpeed);
  animator.Play("Carry", 1);
  for (int frame = 0; frame < 40; ++frame) {
    Step();
    // The body is not moved here, so world positions can be compared with kCarryPoint directly.
    EXPECT_THAT((At(Bone::HandL) + At(Bone::HandR)) / 2.0f, support::IsNear(kCarryPoint, 0.25f));
  }
}

}  // namespace
}  // namespace content
