/*
 * Feeds the game damaged saves, remote values and assets, and lets a monkey play on whatever comes
 * of it. Damaged makes the harm, StartAfresh restarts the game over chosen files, and PlayABit
 * carries the game through loading and a few actions. Damaged saves and remote values must not
 * stop the game, while a damaged asset may, provided the error names it.
 */
#include <regex>

#include "content/start_up.h"
#include "engine/core/json.h"
#include "support/game_test.h"
#include "support/late_game.h"
#include "support/monkey.h"
#include "support/process.h"

namespace {

using foundation::SaveDataManager;
using testing::HasSubstr;

/// Whatever is wrong with a file, the game either runs or stops with an error that names an asset.
class SoakDamageTest : public support::GameTest {
 protected:
  /// Cuts the text short, or changes a byte, or puts something unexpected in place of a value.
  std::string Damaged(std::string text) {
    const size_t at = random.Index(text.size());
    const int harm = random.Int(0, 8);
    // A cut at 0 leaves an empty text, which is a case worth having.
    if (harm == 0) return text.substr(0, at);
    if (harm == 1) return text.replace(at, 1, 1, static_cast<char>(random.Int(0, 256)));

    constexpr std::array kSurprises{
        "0",    "-1",   "1e30", "-1e30",        "1e-30", "2147483647", "99999999999999999999",
        "null", "true", "\"\"", "\"nonsense\"", "[]",    "{}",         "[0,0,0]"};
    // Finds numbers, strings, booleans and short flat arrays. The look-ahead for a comma or
    // closing bracket keeps out keys, since a colon follows those.
    static const std::regex kValue(
        R"(-?\d+(\.\d+)?(?=\s*[,\]}])|"[^"\n]*"(?=\s*[,\]}])|true|false|\[[^\[\]\n]{0,200}\])");
    // The matches point into text, so it must not change until the result has been put together.
    const std::vector<std::smatch> values(std::sregex_iterator(text.begin(), text.end(), kValue), {});
    if (values.empty()) return text;
    const std::smatch& value = values[random.Index(values.size())];
    // In {"a": 5, "b": 6}, picking the 5 and the surprise [] gives {"a": [], "b": 6}.
    return text.substr(0, value.position()) + kSurprises[random.Index(kSurprises.size())] +
           text.substr(value.position() + value.length());
  }

  void PlayABit() {
    Step(10);
    // The damage may call up the consent form, which would hold up the loading until it is
    // answered.
    if (auto* consentForm = engine::CurrentScene().Find<providers::HouseCard>()) consentForm->tapped.Raise();
    FinishLoading();
    support::Monkey monkey(*this, random.Int(0, 1000));
    for (int action = 0; action < 12; ++action) monkey.Act();
    // Complaints in the log are expected here; only those that speak of an exception count as a
    // failure.
    EXPECT_THAT(TakeErrors(), testing::Not(testing::Contains(HasSubstr("Exception"))));
    TakeInfos();
  }

  void StartAfresh(std::map<std::string, std::string> files = {}) {
    disk.files = std::move(files);
    CrashAndRestart();
  }

  const int trials = support::IsLongSoak() ? 1500 : 12;
  // The fixed seed makes a failing trial come up again at the same number.
  engine::RandomNumbers random{7};
};

TEST_F(SoakDamageTest, TheGameRunsOverDamagedPreferencesRecordsAndRemoteValues) {
  const std::string record = support::LateGameRecord().ToJson();
  Play({.record = support::LateGameRecord()});
  Restart();
  const std::string preferences = disk.files.at("preferences.json");
  const std::string remoteValues = engine::ReadAsset("remote_values.json").Dump();
  const support::ScratchFolder folder;

  for (int trial = 0; trial < trials && !HasFailure(); ++trial) {
    // The trials take turns: 0 damages the preferences, 1 the record, 2 the remote values, 3 the
    // preferences again. The other two stay whole, so a failure points to one source.
    const std::array texts{trial % 3 == 0 ? Damaged(preferences) : preferences, Damaged(record),
                           trial % 3 == 2 ? Damaged(remoteValues) : remoteValues};
    SCOPED_TRACE(texts[trial % 3]);
    StartAfresh({{"preferences.json", texts[0]}});
    // Set through the store, so that the file around it stays valid JSON and the harm lies in the
    // record alone.
    if (trial % 3 == 1) engine::Preferences().SetText(SaveDataManager::SaveKey, texts[1]);
    folder.Write("remote.json", texts[2]);
    content::StartGame({.remoteValues = folder.Path() / "remote.json"});
    PlayABit();
  }
}

TEST_F(SoakDamageTest, ADamagedAssetIsNamedOrDoesNoHarm) {
  const support::ScratchFolder copy;
  std::filesystem::copy(programFolder / "assets/", copy.Path() / "assets", std::filesystem::copy_options::recursive);
  std::filesystem::create_directory_symlink(programFolder / "fonts", copy.Path() / "fonts");
  // From here on the game reads its assets from the copy, so the real ones are never written to.
  programFolder = copy.Path();
  std::vector<std::filesystem::path> assets;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(copy.Path() / "assets")) {
    if (entry.path().extension() == ".json") assets.push_back(entry.path());
  }
  // Directory order is not fixed; without sorting, the same seed could pick other files on another
  // machine.
  std::ranges::sort(assets);
  StartAfresh();
  Play();  // The copy is sound to begin with.

  for (int trial = 0; trial < 2 * trials && !HasFailure(); ++trial) {
    const std::filesystem::path& asset = assets[random.Index(assets.size())];
    const std::string whole = copy.Read(asset);
    const std::string damaged = Damaged(whole);
    // The place of the first difference. The trace starts up to 60 characters before it: for 100
    // it shows 100 characters from 40, for 20 it starts at 0.
    const size_t first = std::ranges::mismatch(whole, damaged).in1 - whole.begin();
    SCOPED_TRACE(
        fmt::format("{}: ...{}", asset.filename().string(), damaged.substr(first - std::min<size_t>(first, 60), 100)));
    copy.Write(asset, damaged);
    StartAfresh();
    try {
      Boot();
      PlayABit();
    } catch (const engine::DataError& error) {
      EXPECT_THAT(error.what(), HasSubstr("assets/"));
      TakeErrors();
    }
    // Puts the asset right again, so that the damage of one trial does not add to the next.
    copy.Write(asset, whole);
  }
}

}  // namespace
