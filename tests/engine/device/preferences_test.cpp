/*
 * Writes preferences to a real folder once and otherwise to the fixture's in-memory disk, which
 * can be told to fail after a number of operations. Restarting the engine makes the store load
 * again from what reached the disk, so each test sees only what was really written. Together the
 * tests keep one rule: a file that cannot be read in full is preserved under another name before
 * anything replaces it.
 */
#include <fstream>

#include "support/test_engine.h"

namespace engine {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;

using PreferencesTest = support::EngineTest;

TEST_F(PreferencesTest, ValuesSurviveInARealFolder) {
  // The process id keeps parallel runs apart. The last folder does not exist yet, so the disk has
  // to create it.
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
  // A value of another kind counts as absent, so the fallback is returned.
  EXPECT_EQ(second.GetInt("name", 7), 7);
  // Removes the folder named after the process. The "new" level matters here: without it, the
  // parent would be the system's temporary folder itself.
  std::filesystem::remove_all(folder.parent_path());
}

TEST_F(PreferencesTest, AFailureAtAnyStepOfAWriteLeavesTheOldFileWhole) {
  Preferences().SetInt("gold", 1);
  Preferences().Flush();
  int failing = 0;
  for (;; ++failing) {
    // The restart brought back 1, so the new value has to be set again in each round.
    Preferences().SetInt("gold", 2);
    disk.operationsUntilFailure = failing;
    Preferences().Flush();
    if (!Preferences().LastFlushFailed()) break;
    EXPECT_THAT(TakeErrors(), SizeIs(1));
    CrashAndRestart();
    EXPECT_EQ(Preferences().GetInt("gold"), 1);
  }
  // Failures at operations 0, 1 and 2 each kept the old value; with three allowed the flush
  // succeeds, so a write takes three.
  EXPECT_EQ(failing, 3);
}

TEST_F(PreferencesTest, AnUnreadableFileIsMovedAsideWithoutOverwritingAnother) {
  // The first text is cut short; the other two are valid JSON, but not an object of names and
  // values.
  for (const char* text : {"{\"gold\": ", "[1]", "\"gold\""}) {
    disk.files["preferences.json"] = text;
    // Taken after the file is placed: the first round sees 1 file and expects the suffix 1, the
    // second sees 2 and expects 2, so no earlier copy is replaced.
    const std::string aside = fmt::format("preferences.json.damaged-{}", disk.files.size());
    CrashAndRestart();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(aside)));
    EXPECT_EQ(disk.files.at(aside), text);
    EXPECT_FALSE(Preferences().Has("gold"));
  }
}

TEST_F(PreferencesTest, AValueThatIsNeitherNumberNorTextCostsOnlyItself) {
  const std::string text = R"({"gold": 5, "a": true, "name": "x", "b": null, "zoom": 0.5, "c": [], "d": {}})";
  disk.files["preferences.json"] = text;
  CrashAndRestart();
  EXPECT_EQ(Preferences().GetInt("gold"), 5);
  EXPECT_EQ(Preferences().GetText("name"), "x");
  EXPECT_EQ(Preferences().GetFloat("zoom"), 0.5f);
  for (const char* odd : {"a", "b", "c", "d"}) EXPECT_FALSE(Preferences().Has(odd)) << odd;
  // One error for each odd value, in the order of the file; the last one also names the copy.
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("\"a\""), HasSubstr("\"b\""), HasSubstr("\"c\""),
                                        AllOf(HasSubstr("\"d\""), HasSubstr("memory/preferences.json.damaged-1"))));
  EXPECT_EQ(disk.files.at("preferences.json.damaged-1"), text);

  // The next write leaves them out; the copy stays.
  Preferences().Flush();
  CrashAndRestart();
  EXPECT_THAT(TakeErrors(), testing::IsEmpty());
  EXPECT_EQ(Preferences().GetInt("gold"), 5);
  EXPECT_EQ(disk.files.at("preferences.json.damaged-1"), text);
}

TEST_F(PreferencesTest, AFileWithAnOddValueThatCannotBeCopiedIsMovedAsideAtTheNextWrite) {
  const std::string text = R"({"gold": 5, "a": true})";
  disk.files["preferences.json"] = text;
  disk.operationsUntilFailure = 2;  // The file is read, and the copy fails.
  CrashAndRestart();
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("\"a\"")));
  EXPECT_EQ(Preferences().GetInt("gold"), 5);
  // Nothing was set since the load, yet this flush must save the original before it writes.
  Preferences().Flush();
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("preferences.json.damaged-")));
  std::vector<std::string> copies;
  // Searches by contents: no match would mean the original was overwritten, two that it was left
  // behind as well.
  for (const auto& [name, contents] : disk.files) {
    if (contents == text) copies.push_back(name);
  }
  EXPECT_THAT(copies, SizeIs(1));
}

}  // namespace
}  // namespace engine
