/*
 * Checks which object wins when singletons or scene managers are made more than once, and what the
 * tool functions return. The local test types record their Initial calls, since the surviving
 * object alone would not show how often it was initialised. Delays are measured in frames, and the
 * device and the walkable areas are set up by hand.
 */
#include "engine/scene/navigation.h"
#include "foundation/singletons/singleton.h"
#include "foundation/singletons/singleton_loader.h"
#include "foundation/tools/game_logger.h"
#include "foundation/tools/tool_utils.h"
#include "support/test_engine.h"

namespace foundation {
namespace {

using testing::ElementsAre;
using ToolsTest = support::EngineTest;

TEST_F(ToolsTest, TheFirstSingletonOfTheLoaderWinsAndSurvivesALoad) {
  struct Service : Singleton<Service> {
    void Initial() override { GameLogger::LogError(Object().name); }
  };
  const auto service = [](const char* name) {
    return engine::Prefab(name, [](engine::SceneObject& root) { root.Add<Service>(); });
  };
  engine::Scenes().Register("first", [&] {
    auto& loader = engine::CreateObject("Loader").Add<SingletonLoader>();
    // Assigned first but expected to lose: the loader has to bring up the core list before the
    // game list.
    loader.gameSingleton = {service("game")};
    loader.coreSingleton = {service("core")};
  });
  // The second load runs the loader again while the first service is still alive, so no further
  // Initial may be logged.
  for (int load = 0; load < 2; ++load) {
    engine::Scenes().Load("first");
    Step();
  }
  EXPECT_THAT(TakeErrors(), ElementsAre("<color=red><b><size=14>GameLog:</size></b></color> core"));
  EXPECT_THAT(engine::CurrentScene().FindAll<Service>(), testing::SizeIs(1));
}

TEST_F(ToolsTest, ALaterSceneManagerIsInitialisedWithTheFirstAndThenDestroyed) {
  struct Manager : BaseManager<Manager> {
    void Initial(Manager& instanceObject) override { initialisedWith->push_back(&instanceObject); }
    std::vector<const Manager*>* initialisedWith = nullptr;
  };
  std::vector<const Manager*> initialisedWith;
  const auto make = [&]() -> Manager& {
    // Set through the callback, so that the pointer is there before Initial uses it.
    return support::Make<Manager>([&](Manager& made) { made.initialisedWith = &initialisedWith; });
  };
  Manager& first = make();
  const engine::Ref<Manager> copy = make();
  Step();
  // The later manager's Initial runs too, but is handed the first one as the instance.
  EXPECT_THAT(initialisedWith, ElementsAre(&first, &first));
  EXPECT_FALSE(copy);
  EXPECT_EQ(Manager::InstanceObject.Get(), &first);
}

TEST_F(ToolsTest, ADelayedFunctionWaitsForGameTimeOrElseOneFrame) {
  frameTime = 0.0625f;
  engine::Time().scale = 0.5f;
  auto& owner = support::Make<engine::Component>();
  std::vector<int64_t> calledIn;
  const auto note = [&] { calledIn.push_back(engine::Time().frame); };
  const int64_t start = engine::Time().frame;
  ToolUtils::DelayFunction(owner, note, 0.5f);
  ToolUtils::DelayFunction(owner, note);
  ToolUtils::DelayFunction(owner, nullptr, 0.1f);
  Step(20);
  // At half speed a frame of 1/16 s adds 1/32 s of game time, so 0.5 s take 16 frames. No delay
  // means the next frame, and a null function is passed over.
  EXPECT_THAT(calledIn, ElementsAre(start + 1, start + 16));
}

TEST_F(ToolsTest, TimesAndListsAreConvertedStrictly) {
  EXPECT_EQ(ToolUtils::ConvertIntToTimeString(3909, ":", true, true, true), "01:05:09");
  // 3909 s are 1 h, 5 min and 9 s. Without the minutes the 5 is dropped, not added to the seconds,
  // and no separator is written.
  EXPECT_EQ(ToolUtils::ConvertIntToTimeString(3909, ":", true, false, true), "0109");
  // Empty entries are skipped and a leading space is allowed, while trailing letters as in 2x
  // throw.
  EXPECT_THAT(ToolUtils::SplitStringToArrayInt("1,,-2, 3", ','), ElementsAre(1, -2, 3));
  EXPECT_THAT(ToolUtils::SplitStringToArrayBool("TRUE;false;", ';'), ElementsAre(true, false));
  EXPECT_THROW(ToolUtils::SplitStringToArrayInt("1,2x", ','), std::invalid_argument);
}

TEST_F(ToolsTest, DeviceAndNavigationQueriesReportWhatIsMissing) {
  engine::CurrentDevice().dotsPerInch = 220;  // 82.5 pixels: a tie.
  // The tie goes to the even 82, where std::round would give 83.
  EXPECT_EQ(ToolUtils::GetBannerHeight(), 82);
  EXPECT_THROW(ToolUtils::GetSDKVersionInt(), std::runtime_error);

  engine::Shared<engine::WalkableAreas>().areas = {{{0, 0, 0}, {4, 0, 4}}};
  // The point lies 1 beyond the edge at x = 4, within the reach of 2, and is moved onto it. From x
  // = 9 the edge is 5 away, so there is no result.
  EXPECT_EQ(ToolUtils::GetClosestPointValidOnNavmesh({5, 0, 1}, 2), engine::Vec3(4, 0, 1));
  EXPECT_EQ(ToolUtils::GetClosestPointValidOnNavmesh({9, 0, 1}, 2), std::nullopt);
}

}  // namespace
}  // namespace foundation
