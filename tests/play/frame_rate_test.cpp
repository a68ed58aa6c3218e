#include "character/ability_scheduler.h"
#include "engine/device/device.h"
#include "engine/graphics/camera.h"
#include "foundation/events/observer.h"
#include "game/bots/bot_control.h"
#include "support/play_test.h"

namespace {

using engine::Vec2;
using foundation::ObserverKey;

constexpr float kStandingJump = 1.2f;   ///< Of a player without jump levels, and of every bot.
constexpr Vec2 kLookSpot{0.72f, 0.6f};  ///< As a share of the screen.

/// The same play on the phones that run at 30 or 60 frames a second and on displays that run at 120 or 144.
class FrameRates : public support::PlayTest, public testing::WithParamInterface<int> {
 protected:
  FrameRates() { frameTime = 1.0f / static_cast<float>(GetParam()); }

  int Frames(float seconds) const { return static_cast<int>(std::lround(seconds * static_cast<float>(GetParam()))); }

  /// How far above where it stood the character rises after `jump`, which steps the engine.
  float JumpHeight(const engine::SceneObject& character, const std::function<void()>& jump) {
    Run(0.5f);
    const float standing = character.Position().y;
    jump();
    float peak = character.Position().y;
    for (int frame = 0; frame < Frames(1.5f); ++frame) {
      Step();
      peak = std::max(peak, character.Position().y);
    }
    return peak - standing;
  }
};
INSTANTIATE_TEST_SUITE_P(Displays, FrameRates, testing::Values(30, 60, 120, 144));

TEST_P(FrameRates, ASwipeTurnsTheCameraByItsLength) {
  PlayInPeace();
  const auto cameraYaw = [] { return engine::YawOf(engine::Camera::Main()->Object().Forward()); };
  const Vec2 screen = engine::CurrentDevice().screenSize;
  const float before = cameraYaw();
  finger.Press(screen * kLookSpot);
  finger.Drag({screen.y / 10, 0}, Frames(0.5f));
  finger.Lift();
  Run(1);
  // As far as a 60 fps phone has always turned for a tenth of the screen's height.
  EXPECT_NEAR(std::remainder(cameraYaw() - before, 360.0f), 20.4f, 20.4f * 0.05f);
}

TEST_P(FrameRates, ASlotPaysOnEverySecond) {
  PlayInPeace(support::Owner({"kettle_crab"}));
  game::WarehouseSlot& slot = Slot(0);
  const foundation::Money income = slot.Brainrot()->brainrotSo->income;
  const auto collect = [&] {
    const foundation::Money before = Save().GetGold();
    slot.CollectMoney();
    return Save().GetGold() - before;
  };
  ASSERT_TRUE(RunUntil([&] { return collect() > 0; }, 1.5f));

  Step(Frames(59));
  EXPECT_EQ(collect(), 59 * income) << "in the 59 s after the first payment";
  Step(Frames(60));
  EXPECT_EQ(collect(), 60 * income) << "in the next minute";
}

TEST_P(FrameRates, AWaveKillsOnItsSecond) {
  PlayInPeace();
  Teleport(kOnTheCourse);
  int deaths = 0;
  foundation::Observer::Instance().AddObserver(ObserverKey::PlayerDead, {&Player(), [&deaths] { ++deaths; }});
  Hit();
  int frames = 0;
  while (deaths == 0 && frames < Frames(2)) {
    Step();
    ++frames;
  }
  // The hit lands between frames, and the next frame's step is the first of its second.
  EXPECT_EQ(frames, Frames(1));
}

TEST_P(FrameRates, APlayerAndABotJumpToOneHeight) {
  PlayInPeace();
  Teleport(kOnThePlaza);
  EXPECT_NEAR(JumpHeight(Player(), [&] { finger.Tap("Jump"); }), kStandingJump, kStandingJump / 100) << "the player";

  game::BotControl& bot = *engine::Ref<game::BotControl>(engine::CurrentScene().Find<game::BotControl>());
  bot.SetEnabled(false);  // It leaves the input to the test.
  bot.Mover().SetPosition(kOnThePlaza + engine::Vec3(3, 0, 0));
  character::CharacterActions& actions = bot.Object().Get<character::AbilityScheduler>()->characterActions;
  actions.move = Vec2(0);
  const float height = JumpHeight(bot.Object(), [&] {
    actions.jump = true;
    Step();
    actions.jump = false;
  });
  EXPECT_NEAR(height, kStandingJump, kStandingJump / 100) << "a bot";
}

}  // namespace
