/*
 * Steers the player by thumb input over ramps, ladders, crates and breakwaters, taking the places
 * of the last two from the course plan. JumpTowards does the running jump, and its result tells
 * whether the condition came true in time. IsHanging asks the ability scheduler whether climbing
 * is the current ability.
 */
#include "character/ability_scheduler.h"
#include "character/climbing/climb_ability.h"
#include "content/world/course_plan.h"
#include "engine/core/assets.h"
#include "foundation/audio/master_audio.h"
#include "game/panels/dead_ui.h"
#include "support/play_test.h"

namespace {

using engine::Vec3;
using support::IsNear;

class Climbing : public support::PlayTest {
 protected:
  const content::CoursePlan plan{engine::ReadAsset("map.json")};

  /// Runs that way, jumps, and keeps pushing until the condition holds or the time is up.
  bool JumpTowards(Vec3 direction, const std::function<bool()>& isDone, float seconds) {
    pilot.thumbs.Push(direction);
    pilot.thumbs.Tap("Jump");
    // Time is counted down by one frame for each push. A condition that comes true only with the
    // last push is too late, as no time is left then.
    for (; seconds > 0 && !isDone(); seconds -= frameTime) pilot.thumbs.Push(direction);
    pilot.thumbs.LetGo();
    return seconds > 0;
  }

  static bool IsHanging() {
    return Player().Get<character::AbilityScheduler>()->CurrentAbility() == Player().Get<character::ClimbAbility>();
  }
};

TEST_F(Climbing, TheRampsLeadToTheSlotsOfBothUpperFloors) {
  std::vector<std::string> stock(30, "kettle_crab");
  stock[25] = "";
  PlayInPeace(support::Owner(stock, 30));
  pilot.Sell(14);
  EXPECT_EQ(Save().GetWarehouse().GetItemAt(14), "");
  pilot.Sell(29);
  EXPECT_EQ(Save().GetWarehouse().GetItemAt(29), "");
  pilot.GoToFloor(0);
  EXPECT_THAT(pilot.Position(), IsNear(pilot.Base().SpawnPosition(), 1.5f));
}

TEST_F(Climbing, EachLadderLeadsToItsFloorWithoutLeavingHome) {
  PlayInPeace(support::Owner({}, 30));
  for (const auto& floor : {pilot.Base().floor2, pilot.Base().floor3}) {
    const Vec3 foot = floor->Find("Ladder")->Position();
    // The run starts on the plaza in line with the ladder and stops 2 units before it, leaving
    // room for a run-up.
    pilot.GoToPlaza(foot.x);
    pilot.RunTo(foot - engine::kForward * 2.0f);
    const auto isUp = [&] {
      // The music is checked on every frame of the climb, since a change would mean that the
      // player had left home. HasFailure ends the climb then, so that the message is not repeated
      // for each frame.
      EXPECT_EQ(foundation::MasterAudio::Global->musicTypeCurrent(), foundation::MusicType::MainTheme);
      return HasFailure() || (pilot.Position().y > floor->Position().y - 0.1f && pilot.Position().z > foot.z + 2);
    };
    pilot.thumbs.LookAlong(engine::kForward);
    EXPECT_TRUE(JumpTowards(engine::kForward, isUp, 15)) << testing::PrintToString(pilot.Position());
  }
}

TEST_F(Climbing, AWaveKnocksThePlayerOffALedge) {
  PlayInPeace();
  Save().UpgradeJump(3);
  // Three units short of the crates, so that the player meets their side and not their top.
  Teleport(plan.climbables.front() - engine::kForward * 3.0f);
  ASSERT_TRUE(JumpTowards(engine::kForward, IsHanging, 2));
  pilot.thumbs.Push(engine::kRight);  // Otherwise it would climb up.
  Run(0.4f);
  ASSERT_TRUE(IsHanging());
  SendWave();
  ASSERT_TRUE(RunUntil(IsOpen<game::DeadUI>, 3));

  pilot.Revive();
  EXPECT_TRUE(pilot.RunTo(kOnThePlaza));
  EXPECT_NEAR(pilot.Position().y, 0, 0.1f);
}

TEST_F(Climbing, ThePlayerRunsOffACrateStackAndFallsRatherThanHangingFromIt) {
  constexpr float kTopOfTheStack = 3.6f;
  PlayInPeace();
  for (const Vec3 way : {-engine::kForward, engine::kRight, -engine::kRight}) {
    SCOPED_TRACE(testing::PrintToString(way));
    // Slightly above the top, so that the player lands on the stack and does not start inside it.
    Teleport(plan.climbables.front() + Vec3(0, kTopOfTheStack + 0.05f, 0));
    ASSERT_NEAR(pilot.Position().y, kTopOfTheStack, 0.1f);
    pilot.thumbs.LookAlong(way);
    bool hung = false;
    for (float seconds = 2; seconds > 0; seconds -= frameTime) {
      pilot.thumbs.Push(way);
      // Remembers a hang from any frame, even if the player has let go again by the end.
      hung = hung || IsHanging();
    }
    pilot.thumbs.LetGo();
    Run(1);
    EXPECT_FALSE(hung);
    EXPECT_LT(pilot.Position().y, kTopOfTheStack - 1) << "onto the ground or a lower crate";
    EXPECT_TRUE(Player().Get<character::IMover>()->IsGrounded());
  }
}

TEST_F(Climbing, EachBreakwaterTakesExactlyTheJumpLevelOnItsSign) {
  PlayInPeace();
  // The height of a jump must not depend on the frame rate, or a wall could be passed a level
  // early on some displays.
  for (const float fps : {30, 120}) {
    frameTime = 1 / fps;
    for (const auto& wall : plan.breakwaters) {
      for (const int level : {wall.jumpLevel - 1, wall.jumpLevel}) {
        Save().UpgradeJump(level);
        Teleport({0, 0, wall.z + 2});
        // The player starts 2 units before the wall and has crossed once it is 1 unit behind: for
        // a wall at -50, from -48 to beyond -51.
        const bool crossed = JumpTowards(
            -engine::kForward, [&] { return pilot.Position().z < wall.z - 1; }, 2);
        EXPECT_EQ(crossed, level == wall.jumpLevel) << "level " << level << " at " << fps << " frames a second";
      }
    }
  }
}

}  // namespace
