#pragma once

#include <string>
#include <vector>

#include "art/palette/default_palette.h"
#include "art/palette/slot_colors.h"
#include "engine/scene/scene_object.h"

namespace art {

/// Colours a renderer's slots from a palette, through property blocks: the materials stay shared.
class ColorPaletteController : public engine::Component {
 public:
  enum class SlotMode { GlobalPalette, PerSlotPalette, FromMaterialNameHex };

  struct SlotSetting {
    int slot = 0;
    bool overrideProperty = false;  ///< Colours `colorProperty` rather than the default one.
    std::string colorProperty = kBaseColorName;
    int paletteIndex = 0;
    engine::PropertyId _cachedPropId = -1;
  };

  engine::Ref<engine::Renderer> targetRenderer;  ///< If empty, the first on or below the object.
  std::string defaultColorProperty = kBaseColorName;
  std::vector<std::string> hexPalette = DefaultPalette();
  std::vector<std::string> _scriptDefaults;  ///< The order that the authoring operations go by.
  SlotMode mode = SlotMode::GlobalPalette;
  int globalPaletteIndex = 0;
  std::vector<SlotSetting> perSlot;  ///< Follows the renderer's number of slots.
  bool preserveMaterialAlpha = false;
  bool liveUpdateInEditor = true;  ///< For authoring tools; the game ignores it.

  void ApplyNow() { ApplyAll(true); }

  // Authoring, for code that builds a prefab.

  /// Finds the renderer, and takes the present palette as the reference.
  void Reset();
  /// Appends the reference colours that the palette lacks. Does nothing once the component runs.
  void EditorAppendNewColors();
  /// Puts the palette in the reference order; every choice keeps its colour. Does nothing once the component runs.
  void EditorSyncToScriptOrderKeepChoices();

 protected:
  void OnEnable() override;
  void OnAfterFrame() override { ApplyAll(false); }

 private:
  /// What a material's name was last found to hold, as searching it allocates.
  struct NamedColor {
    std::string name;
    std::optional<engine::Color> color;
  };

  void EnsurePerSlotList();
  void ApplyAll(bool force);
  void ApplyGlobalColor(bool force);
  void ApplyToSlot(size_t slot, engine::Color color);
  /// Mends an index that is out of range.
  engine::Color PaletteColor(int& index) const;
  engine::Color ColorInMaterialName(size_t slot);

  void BuildScriptDefaultsFromEditableList();
  int AppendNewColorsFromScriptDefaults_NoDestructive();
  void SyncToScriptOrder_KeepSelections();

  engine::PropertyBlock _mpb;
  engine::PropertyId _defaultColorId = 0;
  int _lastGlobalIndex = -1;
  engine::Color _lastGlobalColor = engine::kClear;
  std::vector<NamedColor> namedColors_;
};

}  // namespace art
