/*
 * Exercises four helpers separately: pausable tasks, asset paths, a deferred loader and per-type
 * counters. Tasks and loads advance only when a test calls Step, so expectations sit between
 * steps. Callbacks append to local vectors, which makes their order and number part of the check.
 */
#include "support/test_engine.h"
#include "widgets/screen_stack/object_path.h"
#include "widgets/screen_stack/tasks.h"
#include "widgets/screen_stack/unique_id.h"

namespace widgets::ScreenStack {
namespace {

using ScreenStackTools = support::EngineTest;

// Counts before it waits, so the first frame gives 1 and the third ends the routine.
engine::Routine CountToThree(int* count) {
  while (++*count < 3) co_await engine::NextFrame{};
}

TEST_F(ScreenStackTools, ATaskCanBePausedAndTellsWhetherItWasStopped) {
  int count = 0;
  std::vector<bool> endings;
  Tasks::Task task(CountToThree(&count));
  // Both tasks share count; the false keeps this one idle until Start, or it would count along in
  // the steps below.
  Tasks::Task stopped(CountToThree(&count), false);
  for (Tasks::Task* each : {&task, &stopped}) each->Finished.Add(each, [&](bool manual) { endings.push_back(manual); });
  EXPECT_EQ(count, 0);

  Step();
  task.Pause();
  Step(5);
  EXPECT_EQ(count, 1);
  task.Unpause();
  Step(2);
  EXPECT_FALSE(task.Running());

  stopped.Start();
  // Stopping before a frame passes keeps the body from running: count stays 3, yet Finished still
  // reports true.
  stopped.Stop();
  Step();
  EXPECT_EQ(count, 3);
  EXPECT_THAT(endings, testing::ElementsAre(false, true));
}

TEST_F(ScreenStackTools, APathGivesItsFileNameAndItsPlaceAmongTheResources) {
  // Of the two matching folders the last wins, whatever its case, and only the final extension is
  // dropped.
  const AssetPath path{.objectPath = "Assets/Resources/Old/resources/Menus/Main.v2.screen"};
  EXPECT_EQ(path.GetFileName(true), "Main.v2.screen");
  EXPECT_EQ(path.GetFileName(false), "Main.v2");
  EXPECT_EQ(path.ResourcesPath(), "Menus/Main.v2");
  EXPECT_EQ(AssetPath{}.GetFileName(false), "");
  // A path without a slash has no file name at all, while the empty path above yields an empty
  // one.
  EXPECT_EQ(AssetPath{.objectPath = "Main.screen"}.GetFileName(true), std::nullopt);
  EXPECT_EQ(AssetPath{.objectPath = "Assets/Main.screen"}.ResourcesPath(), "");
}

TEST_F(ScreenStackTools, ALoaderAnswersInTheNextFrameOrReportsAMissingAsset) {
  engine::Resources().Add("Answer", 42);
  ObjectResourcesLoader<int> present({.objectPath = "Assets/Resources/Answer.number"});
  ObjectResourcesLoader<int> missing({.objectPath = "Assets/Resources/Question.number"});
  std::vector<int> loaded;
  const engine::SceneObject& owner = engine::CreateObject("Owner");
  for (auto* loader : {&present, &missing}) {
    loader->LoadObjectFromResourcesAsync(owner, [&](int number) { loaded.push_back(number); });
  }
  EXPECT_FALSE(present.Asset());
  Step();
  // A failed load logs an error and skips its callback, so two requests give one number.
  EXPECT_THAT(loaded, testing::ElementsAre(42));
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("Failed To Load Asset Question")));

  EXPECT_TRUE(present.Asset());
  present.UnloadObject();
  EXPECT_FALSE(present.Asset());
}

TEST_F(ScreenStackTools, EachTypeCountsItsOwnIdentifiers) {
  EXPECT_EQ(UniqueID<int>::NextUID(), 1);
  EXPECT_EQ(UniqueID<int>::NextUID(), 2);
  EXPECT_EQ(UniqueID<char>::NextUID(), 1);
}

}  // namespace
}  // namespace widgets::ScreenStack
