/*
 * Edits a palette without losing the choices made from it. BuildScriptDefaultsFromEditableList
 * takes a snapshot of the palette without duplicates, and the append and sync methods later bring
 * its colours back into hexPalette. The two Editor methods do nothing while the component is live.
 */
#include "art/palette/color_palette_controller.h"
#include "art/palette/hex_text.h"

namespace art {
namespace {

using Palette = std::vector<std::string>;

// Both sides go through NormalizeHex, so spellings that it maps to one text count as the same
// colour.
std::optional<int> IndexOf(const Palette& palette, std::string_view hex) {
  const auto found = std::ranges::find(palette, NormalizeHex(hex), NormalizeHex);
  if (found == palette.end()) return std::nullopt;
  return static_cast<int>(found - palette.begin());
}

/// Returns how many of `colors` were new to the palette.
int AppendMissing(Palette& palette, const Palette& colors) {
  const size_t before = palette.size();
  for (const std::string& hex : colors) {
    if (!IndexOf(palette, hex)) palette.push_back(NormalizeHex(hex));
  }
  return static_cast<int>(palette.size() - before);
}

}  // namespace

void ColorPaletteController::Reset() {
  targetRenderer = Object().GetInChildren<engine::Renderer>(engine::Search::All);
  BuildScriptDefaultsFromEditableList();
  EnsurePerSlotList();
}

void ColorPaletteController::EditorAppendNewColors() {
  if (!Live()) AppendNewColorsFromScriptDefaults_NoDestructive();
}

void ColorPaletteController::EditorSyncToScriptOrderKeepChoices() {
  if (!Live()) SyncToScriptOrder_KeepSelections();
}

void ColorPaletteController::BuildScriptDefaultsFromEditableList() {
  _scriptDefaults.clear();
  AppendMissing(_scriptDefaults, hexPalette);
}

int ColorPaletteController::AppendNewColorsFromScriptDefaults_NoDestructive() {
  return AppendMissing(hexPalette, _scriptDefaults);
}

// Puts the snapshot's colours first, then the old ones it lacks, and moves the indices along with
// their colours. With old {red, blue} and snapshot {blue, green}, the palette becomes {blue,
// green, red}; index 0 moves to 2 and index 1 to 0.
void ColorPaletteController::SyncToScriptOrder_KeepSelections() {
  const Palette old = std::exchange(hexPalette, _scriptDefaults);
  AppendMissing(hexPalette, old);

  const auto newIndex = [&](int oldIndex) {
    const bool valid = oldIndex >= 0 && oldIndex < std::ssize(old);
    return valid ? IndexOf(hexPalette, old[oldIndex]).value_or(0) : 0;
  };
  globalPaletteIndex = newIndex(globalPaletteIndex);
  for (SlotSetting& setting : perSlot) {
    // An out-of-range global index falls to 0, but a slot's is first clamped into the old palette
    // and then follows that colour.
    setting.paletteIndex = newIndex(ClampToPalette(setting.paletteIndex, old.size()));
  }

  EnsurePerSlotList();
  ApplyAll(true);
}

}  // namespace art
