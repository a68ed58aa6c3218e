/*
 * Sorts the material slots below a root into groups and writes one colour to the slots of each
 * group. ApplyNow goes by the members that ScanChildren stored and does not search the tree, so
 * slots added later need a new scan.
 */
#include "art/authoring/material_group_palette_controller.h"

#include "art/palette/hex_text.h"
#include "engine/graphics/particle_effect.h"

namespace art {

void MaterialGroupPaletteController::ScanChildren() {
  // Empties the groups but keeps them, so that GroupOf finds them with their colour, index and
  // override; those still empty after the scan are erased at the end.
  for (Group& group : groups) group.members.clear();

  const engine::Search search = includeInactive ? engine::Search::All : engine::Search::ActiveOnly;
  for (engine::Renderer* renderer : (root ? *root : Object()).GetAllInChildren<engine::Renderer>(search)) {
    const std::vector<engine::SharedMaterial>& materials = renderer->Materials();
    if (dynamic_cast<engine::ParticleEffect*>(renderer)) continue;
    for (size_t slot = 0; slot < materials.size(); ++slot) {
      if (materials[slot]) GroupOf(materials[slot]).members.push_back({renderer, slot});
    }
  }
  std::erase_if(groups, [](const Group& group) { return group.members.empty(); });
}

void MaterialGroupPaletteController::ApplyNow() {
  engine::PropertyBlock scratch;
  for (const Group& group : groups) {
    const engine::PropertyId property =
        group.propertyOverride.empty() ? engine::kBaseColorProperty : engine::PropertyIdOf(group.propertyOverride);
    for (const auto& [renderer, slot] : group.members) {
      if (!renderer) continue;
      engine::Color color = ColorOf(group);
      if (preserveMaterialAlpha) color = WithMaterialAlpha(color, *renderer, slot, property);
      WriteSlot(*renderer, slot, property, color, scratch);
    }
  }
}

void MaterialGroupPaletteController::Validate() {
  if (!Live()) ApplyNow();
}

// The first match wins: in name mode, two groups whose materials share a name merge into the
// earlier one on the next scan. `material` must not be null, and the reference holds until a later
// call adds a group.
MaterialGroupPaletteController::Group& MaterialGroupPaletteController::GroupOf(const engine::SharedMaterial& material) {
  const bool byName = groupMode == GroupMode::ByMaterialName;
  for (Group& group : groups) {
    const bool isNamesake = group.material && group.material->name == material->name;
    if (group.material == material || (byName && isNamesake)) return group;
  }
  return groups.emplace_back(Group{.material = material});
}

// An index outside the palette is not clamped: with eight entries, -1 and 8 both give the group's
// own colour.
engine::Color MaterialGroupPaletteController::ColorOf(const Group& group) const {
  const bool inPalette = group.paletteIndex >= 0 && group.paletteIndex < std::ssize(hexPalette);
  return inPalette ? ParseHex(hexPalette[group.paletteIndex]) : group.color;
}

}  // namespace art
