// Whatever lies in the data folder, the game either loads it or keeps it aside, and never crashes or hangs.
// The input is both the preferences file and, unless that file holds one, the saved record.

#include <cstdlib>

#include "engine/core/json.h"
#include "engine/engine.h"
#include "engine/scene/prefab.h"
#include "foundation/save/save_data_manager.h"
#include "support/memory_disk.h"

namespace {

using engine::log::Level;
using foundation::SaveData;
using foundation::SaveDataManager;

void Expect(bool holds, const char* what) {
  if (holds) return;
  std::fprintf(stderr, "Broken: %s\n", what);
  std::abort();
}

/// One start of the game over a data folder that holds only that preferences file.
void Start(std::string_view preferences) {
  support::MemoryDisk disk;
  disk.files[engine::PreferenceStore::kFileName] = preferences;
  std::vector<std::string> errors;
  engine::Engine engine({.disk = disk, .log = [&](Level level, std::string_view line) {
                           if (level == Level::Error) errors.emplace_back(line);
                         }});

  const std::string aside = fmt::format("{}.damaged-1", engine::PreferenceStore::kFileName);
  if (errors.empty()) {
    Expect(!disk.files.contains(aside), "a preferences file that loads is set aside");
  } else {
    Expect(disk.files.contains(aside) && disk.files[aside] == preferences, "an odd preferences file is lost");
  }

  engine::PreferenceStore& store = engine::Preferences();
  std::optional<std::string> record = store.Has(SaveDataManager::SaveKey)
                                          ? std::optional(store.GetText(SaveDataManager::SaveKey))
                                          : store.GetIllFormedText(SaveDataManager::SaveKey);
  if (!record) store.SetText(SaveDataManager::SaveKey, *(record = std::string(preferences)));
  const std::string first = fmt::format("{}_1", SaveDataManager::kDamagedKey);
  const std::optional<std::string> firstBefore = store.Has(first) ? std::optional(store.GetText(first)) : std::nullopt;
  errors.clear();
  const engine::Prefab prefab("Save", [](engine::SceneObject& root) { root.Add<SaveDataManager>(); });
  SaveDataManager& save = *engine::Instantiate(prefab).Get<SaveDataManager>();

  if (errors.empty()) {
    const std::optional<std::string> firstAfter = store.Has(first) ? std::optional(store.GetText(first)) : std::nullopt;
    Expect(firstAfter == firstBefore, "a record that loads is kept aside");
  } else {
    // Under the first of the numbered keys that is free: the file may hold others of them, of any type.
    constexpr std::string_view kKeptUnder = "kept under \"";
    const std::string_view line = errors.back();
    const size_t from = line.rfind(kKeptUnder);
    Expect(from != std::string_view::npos, "the error line of a damaged record names no key");
    const std::string_view rest = line.substr(from + kKeptUnder.size());
    const std::string key(rest.substr(0, rest.find('"')));
    Expect(key.starts_with(SaveDataManager::kDamagedKey) && store.GetText(key) == *record, "a damaged record is lost");
  }
  // What was loaded is what the game could have saved: written and read back, it comes back the same, unmended.
  std::vector<std::string> mended;
  Expect(SaveData::FromJson(save.GetSaveData().ToJson(), &mended) == save.GetSaveData(), "a record changes on a write");
  Expect(mended.empty(), "the game writes a record that it mends");
}

/// Where the strict reader reads a text, the one for the data folder reads the same.
void CompareReaders(std::string_view text) {
  std::optional<std::string> strict;
  try {
    strict = engine::JsonNode::Parse(text, "strict").Dump();
  } catch (const engine::DataError&) {
    return;
  }
  std::optional<std::string> salvaged;
  try {
    salvaged = engine::JsonNode::ParseSalvaging(text, "salvaged").Dump();
  } catch (const engine::DataError&) {
  }
  Expect(salvaged == strict, "the data folder's reader reads a sound text otherwise");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  CompareReaders({reinterpret_cast<const char*>(data), size});
  Start({reinterpret_cast<const char*>(data), size});
  return 0;
}
