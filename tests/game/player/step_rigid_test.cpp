/*
 * Walks a rigid-body figure against boxes of different heights and checks how high it stands
 * afterwards. FaceBox builds a box and a new figure with StepRigid for each case, and the stick
 * decides whether it walks.
 */
#include "game/player/step_rigid.h"

#include "support/steered_figure.h"

namespace {

/// A rigid-body figure in its own lane, a hand's breadth before a box.
class Steps : public support::SteeredFigureTest {
 protected:
  void FaceBox(float lane, float height) {
    support::AddBox({lane - 1, 0, 0.4f}, {lane + 1, height, 40});
    // Only one figure lives at a time; the boxes stay, so each case needs a lane of its own.
    if (figure) figure->Destroy();
    Spawn(
        [](engine::SceneObject& root) {
          auto& steps = root.Add<game::StepRigid>();
          steps.rb = root.Get<engine::RigidBody>();
          steps.ability = root.Get<character::AbilityScheduler>();
          steps.stepDistance = 0.5f;
          steps.stepLayerMask = content::kGroundLayers;
          steps.lowerOrigin = root.AddChild("Feet", engine::kUp * 0.03f);
          // The box of 0.38 lies between the feet at 0.03 and the knees at 0.45 and can be
          // climbed; the box of 1 rises above both and stops the figure.
          steps.upperOrigin = root.AddChild("Knees", engine::kUp * 0.45f);
        },
        content::AddRigidCharacterBody);
    Part<character::IMover>().SetPosition({lane, 0, 0});
  }
};

TEST_F(Steps, LiftOnlyAWalkerAndOnlyOverWhatIsBelowItsKnees) {
  const struct {
    float height;
    bool walking;
    float top;
  } cases[] = {{0.38f, true, 0.38f}, {0.38f, false, 0}, {1, true, 0}};
  float lane = 0;
  for (const auto& [height, walking, top] : cases) {
    // Boxes are 2 wide and lanes 4 apart, which leaves a gap of 2 between neighbours.
    FaceBox(lane += 4, height);
    Stick(0, walking ? 1 : 0);
    Run(3);
    EXPECT_NEAR(Position().y, top, 0.05f) << height << (walking ? " walking" : " standing");
  }
}

}  // namespace
