/*
 * Checks that tags turn level and away from the camera once a manager runs them. TagControl is
 * tested with its manager already there, and TagControlDelay with a manager that arrives after it.
 */
#include "game/brainrots/tag_manager.h"

#include "support/test_engine.h"

namespace {

using engine::Vec3;
using support::IsNear;

class Tags : public support::EngineTest {
 protected:
  template <class Tag>
  static engine::SceneObject& AddTag(Vec3 place) {
    engine::SceneObject& object = engine::CreateObject("Tag", place);
    object.Add<Tag>();
    return object;
  }
  static void AddManager() { engine::CreateObject("Tags").Add<game::TagManager>(); }

  engine::Camera& camera = engine::CreateObject("Main camera", {0, 3, -8}).Add<engine::Camera>();
};

TEST_F(Tags, TurnAwayFromTheCameraUnlessStraightAboveOrBelowIt) {
  AddManager();
  // Seen from the camera at (0, 3, -8), this tag lies four units along x and four along z, which
  // gives the direction (1, 0, 1).
  engine::SceneObject& ahead = AddTag<game::TagControl>({4, 0, -4});
  // Shares the camera's x and z, so no level direction exists and the tag must keep the rotation
  // it has.
  engine::SceneObject& overhead = AddTag<game::TagControl>({0, 9, -8});
  overhead.SetRotation(engine::YawRotation(30));
  Step();
  EXPECT_THAT(ahead.Forward(), IsNear(engine::Normalized(Vec3(1, 0, 1)), 1e-4f));
  EXPECT_THAT(ahead.Up(), IsNear(engine::kUp, 1e-4f));
  EXPECT_THAT(overhead.Forward(), IsNear(engine::YawRotation(30) * engine::kForward, 1e-4f));
}

TEST_F(Tags, AnEarlyTagWaitsASecondForItsManager) {
  engine::SceneObject& early = AddTag<game::TagControlDelay>({0, 0, 8});
  early.SetRotation(engine::YawRotation(90));
  // The manager comes after the tag, which looks for it a second later: nothing has turned at 0.9
  // s, and at 1.1 s the tag has.
  AddManager();
  Run(0.9f);
  EXPECT_THAT(early.Forward(), IsNear(engine::YawRotation(90) * engine::kForward, 1e-4f));
  Run(0.2f);
  EXPECT_THAT(early.Forward(), IsNear(engine::kForward, 1e-4f));
}

}  // namespace
