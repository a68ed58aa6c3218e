/*
 * Maps requested colours to the nearest entry of the default palette and applies them to
 * renderers. One shared pool holds a material for each palette colour, and NearestIndex searches
 * it. The index it finds serves both as a position in the pool and as a palette index, so the pool
 * must keep the palette's order and length.
 */
#include "content/palette.h"

#include "art/materials/material_pool_assigner.h"
#include "art/palette/hex_text.h"
#include "engine/core/shared.h"
#include "engine/graphics/packed_color.h"
#include "engine/scene/prefab.h"

namespace content {
namespace {

using art::ColorPaletteController;
using engine::Color;

constexpr int kAccentSlot = 1;
constexpr std::string_view kLit = engine::NameOf(engine::Shader::Lit);

/// A lit material for each colour of the default palette, in its order.
struct PalettePool : art::MaterialColorPool {
  PalettePool() {
    for (const std::string& hex : art::DefaultPalette()) {
      const auto material = engine::MakeMaterial({.name = "Plastic " + hex, .color = art::ParseHex(hex)});
      entries.push_back({.shaderName = std::string(kLit), .hex = hex, .material = material});
    }
  }
};

int NearestIndex(Color color) {
  const auto& entries = engine::Shared<PalettePool>().entries;
  const auto distance = [color](const PalettePool::Entry& entry) {
    return glm::length(engine::ToVector(entry.material->color - color));
  };
  // Of two equally near colours, the earlier in the palette wins.
  return static_cast<int>(std::ranges::min_element(entries, {}, distance) - entries.begin());
}

/// It is switched off, and paints nothing until it is enabled.
ColorPaletteController& AddPalette(engine::Renderer& renderer, Color color) {
  // The lambda captures by reference, which holds because the prefab is instantiated before this
  // function returns.
  const engine::Prefab holder("Palette", [&](engine::SceneObject& root) {
    auto& palette = root.Add<ColorPaletteController>();
    palette.SetEnabled(false);
    palette.targetRenderer = renderer;
    palette.globalPaletteIndex = NearestIndex(color);
  });
  return *engine::Instantiate(holder, &renderer.Object()).Get<ColorPaletteController>();
}

}  // namespace

// Enabling comes last, when the renderer and the index are already set.
void Tint(engine::Renderer& renderer, Color color) { AddPalette(renderer, color).SetEnabled(true); }

void PaintAccent(engine::Renderer& renderer, Color color) {
  ColorPaletteController& palette = AddPalette(renderer, color);
  palette.mode = ColorPaletteController::SlotMode::PerSlotPalette;
  for (int slot = 0; slot < std::ssize(renderer.Materials()); ++slot) {
    // The other slots ask for the colour they already have, so they too end up at the palette's
    // nearest to it. A model with a single slot has no accent to paint.
    const Color wanted = slot == kAccentSlot ? color : renderer.Materials()[slot]->color;
    palette.perSlot.push_back({.slot = slot, .paletteIndex = NearestIndex(wanted)});
  }
  palette.SetEnabled(true);
}

engine::SharedMaterial PooledMaterial(Color color) {
  return engine::Shared<PalettePool>().entries[NearestIndex(color)].material;
}

void TintFromPool(engine::JointedRenderer& figure, Color color) {
  ColorPaletteController& choice = AddPalette(figure, color);
  auto& assigner = choice.Object().Add<art::MaterialPoolAssigner>();
  assigner.skinned = figure;
  assigner.pool = &engine::Shared<PalettePool>();
  // The controller stays switched off here. It carries the chosen index for the assigner, which
  // works with the shared pool.
  assigner.controller = choice;
}

}  // namespace content
