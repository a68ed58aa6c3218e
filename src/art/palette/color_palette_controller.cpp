/*
 * Colours the slots of a renderer from a palette or from colours in material names. ApplyAll
 * brings the slot list and the cached property ids up to date, then either writes one colour to
 * every slot or works out each slot on its own. `force` matters to the global mode alone, which
 * skips the writes when neither index nor colour has changed; the other modes write on each call.
 */
#include "art/palette/color_palette_controller.h"

#include "art/palette/hex_text.h"

namespace art {

using engine::Color;

void ColorPaletteController::OnEnable() {
  if (!targetRenderer) targetRenderer = Object().GetInChildren<engine::Renderer>(engine::Search::All);
  EnsurePerSlotList();
  ApplyAll(true);
}

void ColorPaletteController::EnsurePerSlotList() {
  const size_t count = targetRenderer ? SlotCount(*targetRenderer) : 1;
  // A new slot takes the palette entry of its own number, clamped: with eight entries, slot 2
  // starts at entry 2.
  while (perSlot.size() < count) {
    const auto slot = static_cast<int>(perSlot.size());
    perSlot.push_back({.slot = slot, .paletteIndex = ClampToPalette(slot, hexPalette.size())});
  }
  perSlot.resize(count);

  _defaultColorId = engine::PropertyIdOf(defaultColorProperty);
  for (SlotSetting& setting : perSlot) {
    if (!setting.overrideProperty) {
      setting._cachedPropId = _defaultColorId;
    } else if (setting.colorProperty.empty()) {
      setting._cachedPropId = engine::kBaseColorProperty;
    } else {
      setting._cachedPropId = engine::PropertyIdOf(setting.colorProperty);
    }
  }
}

void ColorPaletteController::ApplyAll(bool force) {
  if (!targetRenderer) return;
  EnsurePerSlotList();
  const bool byName = mode == SlotMode::FromMaterialNameHex;
  // PaletteColor indexes the palette and needs it filled; the name mode does without one.
  if (!byName && hexPalette.empty()) return;
  if (mode == SlotMode::GlobalPalette) return ApplyGlobalColor(force);

  for (size_t slot = 0; slot < perSlot.size(); ++slot) {
    ApplyToSlot(slot, byName ? ColorInMaterialName(slot) : PaletteColor(perSlot[slot].paletteIndex));
  }
}

void ColorPaletteController::ApplyGlobalColor(bool force) {
  Color color = PaletteColor(globalPaletteIndex);
  // Slot 0 gives the alpha for all slots. It is applied before the comparison, so a change in that
  // material's alpha also leads to a write.
  if (preserveMaterialAlpha) color = WithMaterialAlpha(color, *targetRenderer, 0, _defaultColorId);
  if (!force && globalPaletteIndex == _lastGlobalIndex && IsSameColor(color, _lastGlobalColor)) return;

  for (size_t slot = 0; slot < perSlot.size(); ++slot) WriteSlot(*targetRenderer, slot, _defaultColorId, color, _mpb);
  _lastGlobalColor = color;
  _lastGlobalIndex = globalPaletteIndex;
}

void ColorPaletteController::ApplyToSlot(size_t slot, Color color) {
  const engine::PropertyId property = perSlot[slot]._cachedPropId;
  if (preserveMaterialAlpha) color = WithMaterialAlpha(color, *targetRenderer, slot, property);
  WriteSlot(*targetRenderer, slot, property, color, _mpb);
}

Color ColorPaletteController::PaletteColor(int& index) const {
  // Written back through the reference, so an out-of-range choice is corrected in the settings
  // too.
  index = ClampToPalette(index, hexPalette.size());
  return ParseHex(hexPalette[index]);
}

Color ColorPaletteController::ColorInMaterialName(size_t slot) {
  const engine::Material* material = MaterialAt(*targetRenderer, slot);
  const std::string_view name = material ? std::string_view(material->name) : "";
  namedColors_.resize(perSlot.size());
  NamedColor& known = namedColors_[slot];
  // The text is parsed again only when the slot's material name has changed.
  if (known.name != name) {
    known.name = name;
    known.color = TryParseHexInText(known.name);
  }

  // A name without a colour takes the last global one; transparent black from either becomes
  // white.
  const Color color = known.color.value_or(_lastGlobalColor);
  return IsSameColor(color, engine::kClear) ? engine::kWhite : color;
}

}  // namespace art
