/*
 * Picks a colour and a property for each material slot of a figure and puts the pool's matching
 * material there. SafeApply runs on enabling and after each frame, and does the work when forced
 * or when the key from BuildStateKey has changed. For each slot, GetHexForSlot and ResolveProp
 * feed ApplySlot, which can fall back to a property block when the pool has no match.
 */
#include "art/materials/material_pool_assigner.h"

#include <fmt/format.h>

#include "art/palette/hex_text.h"

namespace art {
namespace {

using SlotMode = ColorPaletteController::SlotMode;

// Indexed by the mode's number, so the order must follow SlotMode.
constexpr std::string_view kModeNames[] = {"GlobalPalette", "PerSlotPalette", "FromMaterialNameHex"};

}  // namespace

void MaterialPoolAssigner::Reset() {
  skinned = Object().GetInChildren<engine::JointedRenderer>(engine::Search::All);
  controller = Object().Get<ColorPaletteController>();
}

void MaterialPoolAssigner::SafeApply(bool force) {
  if (!skinned || !pool || !controller || skinned->Materials().empty()) return;
  const std::string& key = BuildStateKey();
  if (!force && key == _lastKey) return;

  // Works on a copy, so that the lookups, which read the renderer, see the old materials until the
  // loop is done.
  std::vector<engine::SharedMaterial> materials = skinned->Materials();
  for (size_t slot = 0; slot < materials.size(); ++slot) {
    ApplySlot(slot, materials[slot], GetHexForSlot(slot), ResolveProp(slot));
  }
  if (materials != skinned->Materials()) skinned->SetMaterials(std::move(materials));
  // This key holds the names from before the swap, so if they changed, the next frame goes through
  // the slots once more. `key` refers to _sb, so BuildStateKey must not run again before this
  // line.
  _lastKey = key;
}

// In GlobalPalette mode with global index 2, one slot set to index 3 and "_BaseColor", and a
// material named "Skin", the key is "GlobalPalette|23_BaseColorSkin".
const std::string& MaterialPoolAssigner::BuildStateKey() {
  _sb = kModeNames[static_cast<size_t>(controller->mode)];
  _sb += '|';
  _sb += fmt::format_int(controller->globalPaletteIndex).c_str();
  for (const ColorPaletteController::SlotSetting& setting : controller->perSlot) {
    _sb += fmt::format_int(setting.paletteIndex).c_str();
    _sb += setting.colorProperty;
  }
  for (const engine::SharedMaterial& material : skinned->Materials()) _sb += material ? material->name.c_str() : "null";
  return _sb;
}

std::string MaterialPoolAssigner::GetHexForSlot(size_t slot) const {
  std::string white(kWhiteHex);
  const std::vector<std::string>& palette = controller->hexPalette;
  if (palette.empty()) return white;

  if (controller->mode == SlotMode::FromMaterialNameHex) {
    const engine::Material* material = MaterialAt(*skinned, slot);
    return material ? TryHexInText(material->name).value_or(white) : white;
  }
  if (controller->mode == SlotMode::GlobalPalette) {
    return palette[ClampToPalette(controller->globalPaletteIndex, palette.size())];
  }
  if (slot >= controller->perSlot.size()) return white;
  return palette[ClampToPalette(controller->perSlot[slot].paletteIndex, palette.size())];
}

// The slot's own override comes first, then the controller's default, then this component's.
std::string MaterialPoolAssigner::ResolveProp(size_t slot) const {
  if (slot < controller->perSlot.size()) {
    const ColorPaletteController::SlotSetting& setting = controller->perSlot[slot];
    if (setting.overrideProperty && !setting.colorProperty.empty()) return setting.colorProperty;
  }
  return controller->defaultColorProperty.empty() ? defaultColorProperty : controller->defaultColorProperty;
}

void MaterialPoolAssigner::ApplySlot(size_t slot, engine::SharedMaterial& material, std::string_view hex,
                                     std::string_view property) {
  if (!material) return;
  if (engine::SharedMaterial pooled = pool->Get(engine::NameOf(material->shader), property, hex)) {
    material = std::move(pooled);
    return;
  }

  const std::optional<engine::Color> color = engine::Color::Parse(hex);
  if (!fallbackToMPBIfMissing || !color) return;
  const engine::PropertyId id = engine::PropertyIdOf(property);
  WriteSlot(*skinned, slot, id, preserveMaterialAlpha ? WithMaterialAlpha(*color, *skinned, slot, id) : *color, _mpb);
}

}  // namespace art
