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
    loader.gameSingleton = {service("game")};
    loader.coreSingleton = {service("core")};
  });
  for (int load = 0; load < 2; ++load) {
    engine::Scenes().Load("first");
    Step();
  }
  EXPECT_THAT(TakeErrors(), ElementsAre("<color=red><b><size=14>GameLog:</size></b></color> core"));
  EXPECT_THAT(engine::CurrentScene().FindAll<Service>(), testing::SizeIs(1));
}

TEST_F(ToolsTest, TimesAndListsAreConvertedStrictly) {
  EXPECT_EQ(ToolUtils::ConvertIntToTimeString(3909, ":", true, true, true), "01:05:09");
  EXPECT_EQ(ToolUtils::ConvertIntToTimeString(3909, ":", true, false, true), "0109");
  EXPECT_THAT(ToolUtils::SplitStringToArrayInt("1,,-2, 3", ','), ElementsAre(1, -2, 3));
  EXPECT_THAT(ToolUtils::SplitStringToArrayBool("TRUE;false;", ';'), ElementsAre(true, false));
  EXPECT_THROW(ToolUtils::SplitStringToArrayInt("1,2x", ','), std::invalid_argument);
}

TEST_F(ToolsTest, DeviceAndNavigationQueriesReportWhatIsMissing) {
  engine::CurrentDevice().dotsPerInch = 220;  // 82.5 pixels: a tie.
  EXPECT_EQ(ToolUtils::GetBannerHeight(), 82);
  EXPECT_THROW(ToolUtils::GetSDKVersionInt(), std::runtime_error);

  engine::Shared<engine::WalkableAreas>().areas = {{{0, 0, 0}, {4, 0, 4}}};
  EXPECT_EQ(ToolUtils::GetClosestPointValidOnNavmesh({5, 0, 1}, 2), engine::Vec3(4, 0, 1));
  EXPECT_EQ(ToolUtils::GetClosestPointValidOnNavmesh({9, 0, 1}, 2), std::nullopt);
}

}  // namespace
}  // namespace foundation
