#pragma once

#include "art/materials/material_color_pool.h"
#include "art/palette/color_palette_controller.h"
#include "engine/graphics/jointed_renderer.h"

namespace art {

/// Swaps a figure's materials for the pooled ones of the colours that a palette controller has chosen.
class MaterialPoolAssigner : public engine::Component {
 public:
  engine::Ref<engine::JointedRenderer> skinned;
  MaterialColorPool* pool = nullptr;
  engine::Ref<ColorPaletteController> controller;
  std::string defaultColorProperty = kBaseColorName;  ///< Used when the controller names none.
  bool preserveMaterialAlpha = true;                  ///< In the fallback.
  // For authoring tools; the game ignores these two.
  bool autoUpdateInEditor = true;
  float editorDebounceSeconds = 0.25f;
  bool fallbackToMPBIfMissing = true;  ///< A colour that the pool lacks goes into the slot's property block.

  void ApplyNow() { SafeApply(true); }
  /// Authoring: finds the renderer on or below the object, and the controller on it.
  void Reset();

 protected:
  void OnEnable() override { SafeApply(true); }
  void OnAfterFrame() override { SafeApply(false); }

 private:
  void SafeApply(bool force);
  /// Sums up the choices and the materials' names, but not the palette's colours.
  const std::string& BuildStateKey();
  std::string GetHexForSlot(size_t slot) const;
  std::string ResolveProp(size_t slot) const;
  void ApplySlot(size_t slot, engine::SharedMaterial& material, std::string_view hex, std::string_view property);

  engine::PropertyBlock _mpb;
  std::string _lastKey;
  std::string _sb;
};

}  // namespace art
