#include <fstream>

#include "support/test_engine.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;

using PreferencesTest = support::EngineTest;

TEST_F(PreferencesTest, ValuesSurviveInARealFolder) {
  const auto folder = std::filesystem::temp_directory_path() / fmt::format("tidehaul-{}", getpid()) / "new";
  FolderDisk real(folder);
  PreferenceStore first(real);
  first.Load();
  first.SetInt("count", -3);
  first.SetFloat("zoom", 2);
  first.SetText("name", "Zoë \"Z\"");
  first.Flush();

  PreferenceStore second(real);
  second.Load();
  EXPECT_EQ(second.GetInt("count"), -3);
  EXPECT_EQ(second.GetFloat("zoom"), 2);
  EXPECT_EQ(second.GetText("name"), "Zoë \"Z\"");
  EXPECT_EQ(second.GetInt("name", 7), 7);
  std::filesystem::remove_all(folder.parent_path());
}

TEST_F(PreferencesTest, AFailureAtAnyStepOfAWriteLeavesTheOldFileWhole) {
  Preferences().SetInt("gold", 1);
  Preferences().Flush();
  int failing = 0;
  for (;; ++failing) {
    Preferences().SetInt("gold", 2);
    disk.operationsUntilFailure = failing;
    Preferences().Flush();
    if (!Preferences().LastFlushFailed()) break;
    EXPECT_THAT(TakeErrors(), SizeIs(1));
    CrashAndRestart();
    EXPECT_EQ(Preferences().GetInt("gold"), 1);
  }
  EXPECT_EQ(failing, 3);
}

TEST_F(PreferencesTest, AnUnreadableFileIsMovedAsideWithoutOverwritingAnother) {
  for (const char* text : {"{\"gold\": ", "[1]", "{\"gold\": true}"}) {
    disk.files["preferences.json"] = text;
    const std::string aside = fmt::format("preferences.json.damaged-{}", disk.files.size());
    CrashAndRestart();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(aside)));
    EXPECT_EQ(disk.files.at(aside), text);
    EXPECT_FALSE(Preferences().Has("gold"));
  }
}

}  // namespace
}  // namespace engine
