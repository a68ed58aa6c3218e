/*
 * Drives the save manager and the preferences below it through starts, pauses, quits and crashes,
 * and checks what is left afterwards. Data sits at three levels: the record in the manager's
 * memory, its JSON text among the engine's preferences, and the preferences.json file in `disk`.
 * Suspend followed by Step, like Restart, carries the data down to the file, while CrashAndRestart
 * drops whatever has not got there. Several tests crash on purpose, so that what they read next
 * can only have come from the file. Errors are compared too, so a repair has to be announced as
 * well as made.
 */
#include "foundation/events/observer.h"
#include "foundation/preferences/game_preference.h"
#include "foundation/save/save_data_manager.h"
#include "support/test_engine.h"

namespace foundation {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;

class SaveTest : public support::EngineTest {
 protected:
  static SaveDataManager& Start() { return support::Make<SaveDataManager>(); }
  // The crash comes first so that nothing of an earlier start mixes with the planted text, and the
  // text is set before Start because the manager reads it while being made. It is only in memory
  // here, so the next crash removes it together with any copy kept beside it. That is why loops
  // over this helper find each copy under number 1 again.
  SaveDataManager& StartWith(const std::string& stored) {
    CrashAndRestart();
    engine::Preferences().SetText(SaveDataManager::SaveKey, stored);
    return Start();
  }
};

TEST_F(SaveTest, ANewGameIsWrittenAtTheFirstPauseInTheStoredForm) {
  Start();
  // Starting alone stores nothing; the record appears with the pause.
  EXPECT_FALSE(engine::Preferences().Has("SaveData_v100"));
  engine::Engine::Current().Suspend();
  Step();
  CrashAndRestart();
  EXPECT_EQ(engine::Preferences().GetText("SaveData_v100"),
            R"({"level":1,"playerData":{"goldStr":"100","warehouseData":{"maxSlots":10,"slots":)"
            R"(["","","","","","","","","",""]},"lvSpeed":18,"lvRebirth":0,"lvJump":1},"settingData":)"
            R"({"musicEnabled":true,"sfxEnabled":true,"vibrationEnabled":true,"zoomCamera":0.5},"skinSave":)"
            R"({"unlockedSkins":[],"currentSkinId":""},"tutorialData":{"step":0,"completeTutorial":false}})");
}

TEST_F(SaveTest, EveryMemberSurvivesAQuit) {
  // Each value differs from a new game's, so a member that was not written or not read would show.
  // Thirty nines go beyond a 64-bit integer and 0.3f has no exact binary form, so both also test
  // that the text loses no digits.
  const SaveData record{7,
                        {*Money::Parse(std::string(30, '9')), WarehouseData(12, {"", "crab"}), 40, 2, 3},
                        {false, false, false, 0.3f},
                        {{"a", "b"}, "b"},
                        {3, true}};
  Start().GetSaveData() = record;
  Restart();
  EXPECT_TRUE(Start().GetSaveData() == record);
}

TEST_F(SaveTest, OnlySkinChangesAreWrittenAtOnce) {
  SaveDataManager& save = Start();
  save.SetCurrentSkin("locked");
  // The refused choice of a locked skin must not cause a write.
  EXPECT_TRUE(disk.files.empty());
  save.UnlockSkin("diver");
  save.SetCurrentSkin("diver");
  // This stays in memory: the crash takes the 5 back and leaves the 100 gold of a new game.
  save.AddGold(5);
  CrashAndRestart();
  EXPECT_EQ(Start().GetCurrentSkin(), "diver");
  EXPECT_EQ(SaveDataManager::Global->GetGold(), 100);
}

TEST_F(SaveTest, GoldIsAnnouncedOnlyWhenItChanges) {
  SaveDataManager& save = Start();
  int posts = 0;
  Observer::Instance().AddObserver("Gold", {&save, [&] { ++posts; }});
  // A new game has 100 gold, so taking 101 is refused without an announcement, while taking
  // exactly 100 is allowed and makes the single post.
  EXPECT_FALSE(save.SubtractGold(101));
  EXPECT_TRUE(save.SubtractGold(100));
  EXPECT_EQ(save.GetGold(), 0);
  EXPECT_EQ(posts, 1);
}

TEST_F(SaveTest, TheThirdStepCompletesTheTutorialForGood) {
  SaveDataManager& save = Start();
  // One step and a reset lead back to step 0, so the loop below needs its full three steps.
  save.NextStepTutorial();
  save.ResetTutorial();
  for (int step = 0; step < 3; ++step) {
    EXPECT_FALSE(save.IsCompleteTutorial());
    save.NextStepTutorial();
  }
  // After completion a reset changes nothing, and the step stays at 3.
  save.ResetTutorial();
  EXPECT_EQ(save.GetCurrentStep(), 3);
  EXPECT_TRUE(PreferenceService::Instance()->CanShowResumeAds());
}

TEST_F(SaveTest, ATextThatIsNoRecordIsKeptAndANewGameStarts) {
  // Broken JSON, JSON that is no object, an object without a known member and one whose only known
  // member is null all count as no record. Each gives a whole new game, a copy of the text and a
  // single error.
  for (const char* text : {"{", "null", "[]", "\"gold\"", R"({"asd":"sdf"})", R"({"level":null})"}) {
    EXPECT_TRUE(StartWith(text).GetSaveData() == SaveData::NewGame()) << text;
    EXPECT_EQ(engine::Preferences().GetText("SaveData_v100_damaged_1"), text);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("SaveData_v100_damaged_1")));
  }
}

TEST_F(SaveTest, ADamagedMemberCostsOnlyItself) {
  // The damaged members hold values that differ from a new game's, so a fallback is visible. 0.25
  // is exact in binary, so the text to be replaced is known.
  const SaveData record{7,
                        {*Money::Parse(std::string(30, '9')), WarehouseData(12, {"", "crab"}), 40, 2, 3},
                        {false, false, false, 0.25f},
                        {{"diver", "pilot"}, "pilot"},
                        {2, false}};
  const std::string soundText = record.ToJson();
  // Each case replaces `sound` by `damaged` in the stored text, and `mend` turns the sound record
  // into the expected one. A number that can be read is rounded or brought into range: 1.5 becomes
  // 2, a zoom of -3 becomes 0 and 50 becomes 1. The text "fast" is no number and gives the speed
  // of 18 of a new game. Inside a list only the bad entry suffers: {} is left out of the skins,
  // and 5 becomes an empty slot.
  const struct {
    const char* named;
    const char* sound;
    const char* damaged;
    std::function<void(SaveData&)> mend;
  } cases[] = {
      {"lvJump", "3", "1.5", [](SaveData& d) { d.playerData.lvJump = 2; }},
      {"lvSpeed", "40", R"("fast")", [](SaveData& d) { d.playerData.lvSpeed = 18; }},
      {"lvRebirth", "2", "-4", [](SaveData& d) { d.playerData.lvRebirth = 0; }},
      {"musicEnabled", "false", "1", [](SaveData& d) { d.settingData.musicEnabled = true; }},
      {"currentSkinId", R"("pilot")", "7", [](SaveData& d) { d.skinSave.currentSkinId = ""; }},
      {"maxSlots", "12", "2000000000",
       [](SaveData& d) {
         // A count that is too large is cut to 1000 slots, and the items stay.
         d.playerData.warehouseData = WarehouseData(1'000, {"", "crab"});
       }},
      {"maxSlots", "12", R"("twelve")", [](SaveData&) {}},  // The twelve entries of the list still count.
      {"zoomCamera", "0.25", "-3", [](SaveData& d) { d.settingData.zoomCamera = 0; }},
      {"zoomCamera", "0.25", "50", [](SaveData& d) { d.settingData.zoomCamera = 1; }},
      {"level", "7", R"("7")", [](SaveData& d) { d.level = 1; }},
      {"goldStr", R"("999999999999999999999999999999")", R"("0x10")", [](SaveData& d) { d.playerData.gold = 100; }},
      {"unlockedSkins", R"(["diver","pilot"])", R"(["diver",{},"pilot"])", [](SaveData&) {}},
      {"slots", R"(["","crab")", R"([5,"crab")", [](SaveData&) {}},
      {"tutorialData", R"({"step":2,"completeTutorial":false})", "[]", [](SaveData& d) { d.tutorialData = {}; }},
  };
  for (const auto& [named, sound, damaged, mend] : cases) {
    std::string text = soundText;
    const std::string member = fmt::format("\"{}\":{}", named, sound);
    // Without this check a member that is not found would make replace throw instead of naming the
    // case.
    ASSERT_NE(text.find(member), std::string::npos) << member;
    text.replace(text.find(member), member.size(), fmt::format("\"{}\":{}", named, damaged));
    SaveData expected = record;
    mend(expected);

    EXPECT_TRUE(StartWith(text).GetSaveData() == expected) << text;
    EXPECT_EQ(engine::Preferences().GetText("SaveData_v100_damaged_1"), text);
    EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr(fmt::format("\"{}\"", named)),
                                                HasSubstr("kept under \"SaveData_v100_damaged_1\""))))
        << text;
  }
  // A sound record is read as it was written, and nothing is kept aside.
  EXPECT_TRUE(StartWith(soundText).GetSaveData() == record);
  std::string handWritten = soundText;
  // No float holds 0.3 exactly; the text has to become the nearest one and must not pass for
  // damage.
  handWritten.replace(handWritten.find("0.25"), 4, "0.3");
  EXPECT_EQ(StartWith(handWritten).GetCameraZoom(), 0.3f);
  EXPECT_FALSE(engine::Preferences().Has("SaveData_v100_damaged_1"));
}

/// A preferences file whose record is in the stored form, with `text` in place of `sound` in it.
std::string PreferencesFile(const SaveData& record, std::string_view sound, std::string_view text) {
  std::string quoted;
  // The record is a string inside the outer JSON, so its quotes are escaped. A fragment sought
  // inside the record must carry the same backslashes.
  for (const char c : record.ToJson()) quoted += c == '"' ? std::string(R"(\")") : std::string(1, c);
  std::string file = fmt::format(R"({{"SaveData_v100": "{}", "count_inters": 3, "version": "1.0.0"}})", quoted);
  const size_t at = file.find(sound);
  // ASSERT needs a function that returns void, so a missing fragment is only noted here; replace
  // then throws std::out_of_range for npos.
  EXPECT_NE(at, std::string::npos) << sound;
  return file.replace(at, sound.size(), text);
}

TEST_F(SaveTest, OneBadValueOnDiskCostsOnlyItselfAndNotTheGame) {
  const SaveData record{7,
                        {*Money::Parse(std::string(30, '9')), WarehouseData(12, {"", "crab"}), 40, 2, 3},
                        {false, false, false, 0.25f},
                        {{"diver", "pilot"}, "pilot"},
                        {2, false}};
  // Valid JSON, but nested deeper than the reader accepts, so it counts as damage.
  const std::string deep = std::string(70, '[') + std::string(70, ']');
  const auto sameRecord = [](SaveData&) {};
  // Damage can lie in the file or in the record's text, and the last two columns tell them apart.
  // The byte 0xff never occurs in UTF-8 and spoils the file even inside the record's string. The
  // number 1e999 is too large for a double: as a bare value it damages the file, but within the
  // record the file only holds a string, so just the record is copied. There -1e999 gives the 0.5
  // of a new game and is not cut to 0 as -3 is.
  const struct {
    std::string file;
    const char* lost;  ///< The preference or member that the error lines name.
    std::function<void(SaveData&)> mend;
    bool fileCopied;    ///< As preferences.json.damaged-1, when the file was not sound JSON.
    bool recordCopied;  ///< Under SaveData_v100_damaged_1, when the record's text was not sound.
  } cases[] = {
      {PreferencesFile(record, R"("1.0.0")", "\"1.0\xff\""), "version", sameRecord, true, false},
      {PreferencesFile(record, R"(\"pilot\"})", "\\\"pi\xfflot\\\"}"), "currentSkinId",
       [](SaveData& d) { d.skinSave.currentSkinId = ""; }, true, true},
      {PreferencesFile(record, "\"count_inters\": 3,",
                       fmt::format("\"count_inters\": 3, \"deep\": {{\"a\": {}}},", deep)),
       "deep", sameRecord, true, false},
      {PreferencesFile(record, "\"count_inters\": 3", "\"count_inters\": 1e999"), "count_inters", sameRecord, true,
       false},
      {PreferencesFile(record, "0.25", "-1e999"), "zoomCamera", [](SaveData& d) { d.settingData.zoomCamera = 0.5f; },
       false, true},
      {PreferencesFile(record, R"(\"diver\",)", fmt::format(R"(\"diver\",{},)", deep)), "unlockedSkins", sameRecord,
       false, true},
  };
  for (const auto& [file, lost, mend, fileCopied, recordCopied] : cases) {
    disk.files = {{"preferences.json", file}};
    CrashAndRestart();
    SaveData expected = record;
    mend(expected);
    const SaveData& loaded = Start().GetSaveData();
    EXPECT_EQ(loaded.playerData, record.playerData) << file;
    EXPECT_TRUE(loaded == expected) << file;
    // The default equals the number in the file, so this also holds in the case that loses
    // count_inters itself.
    EXPECT_EQ(engine::Preferences().GetInt("count_inters", 3), 3);
    EXPECT_THAT(TakeErrors(), testing::Contains(HasSubstr(fmt::format("\"{}\"", lost)))) << file;
    // Loading leaves the damaged file itself as it was.
    EXPECT_EQ(disk.files.at("preferences.json"), file);
    EXPECT_EQ(disk.files.contains("preferences.json.damaged-1"), fileCopied) << file;
    if (fileCopied) {
      EXPECT_EQ(disk.files.at("preferences.json.damaged-1"), file);
    }
    EXPECT_EQ(engine::Preferences().Has("SaveData_v100_damaged_1"), recordCopied) << file;
  }
}

TEST_F(SaveTest, AFileThatCannotBeReadIsNoDamageAndIsNotWrittenOver) {
  Start().AddGold(400);
  Restart();
  const std::string saved = disk.files.at("preferences.json");
  disk.unreadable = {"preferences.json"};
  CrashAndRestart();
  // Reported by the engine's start, before a save manager is made.
  EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr("cannot be read"), HasSubstr("will not be saved"))));
  EXPECT_EQ(Start().GetGold(), 100);
  // A pause normally writes, which here would put a new game's 100 gold over the saved 500. The
  // write has to be refused and noted as failed, and no damaged copy may appear.
  engine::Engine::Current().Suspend();
  Step();
  EXPECT_TRUE(engine::Preferences().LastFlushFailed());
  EXPECT_THAT(disk.files, ElementsAre(testing::Pair("preferences.json", saved)));

  disk.unreadable.clear();
  CrashAndRestart();
  EXPECT_EQ(Start().GetGold(), 500);
}

TEST_F(SaveTest, GoldNeverGrowsBeyondWhatCanBeReadBack) {
  const Money most = *Money::Parse(std::string(kLongestGold, '9'));
  // The minus sign takes one of the kLongestGold characters, so the lower limit has one digit
  // less.
  const Money least = *Money::Parse("-" + std::string(kLongestGold - 1, '9'));
  Start().AddGold(*Money::Parse("1" + std::string(25'000, '0')));
  EXPECT_TRUE(SaveDataManager::Global->GetGold() == most);
  Restart();
  EXPECT_TRUE(Start().GetGold() == most);

  SaveDataManager::Global->AddGold(*Money::Parse("-1" + std::string(25'000, '0')));
  EXPECT_TRUE(SaveDataManager::Global->GetGold() == least);
  Restart();
  EXPECT_TRUE(Start().GetGold() == least);
}

TEST_F(SaveTest, EveryDamagedStartLeavesItsText) {
  const auto startDamaged = [this](const std::string& text) {
    StartWith(text);
    EXPECT_THAT(TakeErrors(), SizeIs(1));
    // The pause carries the copy to the file; otherwise the crash in the next StartWith would drop
    // it and the numbering would begin again.
    engine::Engine::Current().Suspend();
    Step();
  };
  startDamaged(R"({"level":"first"})");
  startDamaged(R"({"level":"second"})");
  startDamaged(R"({"level":"second"})");  // The same text again keeps a single copy.
  startDamaged("not JSON");
  CrashAndRestart();
  EXPECT_EQ(engine::Preferences().GetText("SaveData_v100_damaged_1"), R"({"level":"first"})");
  EXPECT_EQ(engine::Preferences().GetText("SaveData_v100_damaged_2"), R"({"level":"second"})");
  EXPECT_EQ(engine::Preferences().GetText("SaveData_v100_damaged_3"), "not JSON");
  EXPECT_FALSE(engine::Preferences().Has("SaveData_v100_damaged_4"));
}

TEST_F(SaveTest, MissingMembersAreFilledAndLevelsAreBounded) {
  // 99999999999 does not fit 32 bits and 99999999999999999999 not even 64, yet both have to end at
  // the bound of 100000 instead of wrapping. The null slot becomes an empty one.
  SaveDataManager& save = StartWith(
      R"({"playerData":{"lvSpeed":99999999999,"lvJump":-4,"lvRebirth":99999999999999999999,"warehouseData":{"maxSlots":3,"slots":[null,"crab"]}},)"
      R"("level":2147483647,"tutorialData":{"step":2147483647}})");
  EXPECT_EQ(save.GetSaveData().level, 100'000);
  EXPECT_EQ(save.GetCurrentStep(), 100'000);
  EXPECT_EQ(save.GetGold(), 100);
  EXPECT_EQ(save.GetLevelSpeed(), 100'000);
  EXPECT_EQ(save.GetLevelJump(), 0);
  EXPECT_EQ(save.GetLevelRebirth(), 100'000);
  // No base has fewer slots than a new game.
  EXPECT_EQ(save.GetWarehouse().MaxSlots(), 10);
  EXPECT_THAT(save.GetWarehouse().Slots(), ElementsAre("", "crab", "", "", "", "", "", "", "", ""));
  // One each for the three player levels, maxSlots, level and step. Absent members and the null
  // slot are filled silently.
  EXPECT_THAT(TakeErrors(), SizeIs(6));
}

TEST_F(SaveTest, AWarehouseRefusesTakenAndMissingSlotsAndStopsGrowingAtThirty) {
  WarehouseData base(2, {"crab"});
  EXPECT_FALSE(base.AddItemAtIndex("heron", 0));
  EXPECT_THAT(TakeWarnings(), ElementsAre("Slot 0 is already occupied!"));
  EXPECT_FALSE(base.AddItemAtIndex("heron", 2));
  EXPECT_THAT(TakeErrors(), ElementsAre("Index 2 is out of range!"));
  EXPECT_TRUE(base.AddItem("heron"));
  EXPECT_FALSE(base.AddItem("third"));
  EXPECT_TRUE(base.RemoveFirst("crab"));
  EXPECT_FALSE(base.RemoveItemAt(0));

  // The limit is checked before growing: 2 + 26 = 28 is below thirty, so 5 more are granted and
  // give 33, and the last 5 are refused.
  for (const int extra : {26, 5, 5}) base.UpgradeSlots(extra);
  EXPECT_EQ(base.MaxSlots(), 33);
  // Only the thirty slots that a base shows can take a brainrot.
  EXPECT_EQ(base.EmptySlotCount(), 29);
  // Ends because AddItem returns false once the thirty usable slots are taken; slot 30 stays empty
  // although the count is 33.
  while (base.AddItem("crab")) {
  }
  EXPECT_TRUE(base.IsFull());
  EXPECT_EQ(base.GetItemAt(30), "");
  EXPECT_FALSE(base.AddItemAtIndex("crab", 30));
  EXPECT_THAT(TakeErrors(), ElementsAre("Index 30 is out of range!"));
}

TEST_F(SaveTest, DevicePreferencesHaveDefaultsAndStrictEncodings) {
  IGamePreference& preferences = *GamePreference::Instance();
  EXPECT_TRUE(preferences.IsFirstOpen());
  EXPECT_EQ(preferences.GetLastGameFPS(), 60);
  engine::Preferences().SetInt("is_first_open", 2);
  EXPECT_FALSE(preferences.IsFirstOpen());

  // Five billion exceeds 32 bits, so the time is kept as text. Text that merely begins with a
  // number, such as the one below, reads as 0 and not as 12.
  preferences.SetLastTimeShowInters(5'000'000'000);
  EXPECT_EQ(engine::Preferences().GetText("last_time_inters"), "5000000000");
  EXPECT_EQ(PreferenceService::Instance()->GetLastTimeShowInters(), 5'000'000'000);
  engine::Preferences().SetText("last_time_inters", "12 o'clock");
  EXPECT_EQ(preferences.GetLastTimeShowInters(), 0);
}

}  // namespace
}  // namespace foundation
