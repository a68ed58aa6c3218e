#pragma once

#include "catalog/color_rarity_data.h"
#include "engine/graphics/text.h"

namespace widgets {

/// Gives a text the gradient of a rarity, before its first frame.
class TextColorByRarity : public engine::Component {
 public:
  const catalog::ColorRarityData* dataColor = nullptr;
  engine::Ref<engine::Text> textMesh;
  catalog::BrainrotRarity rarity = catalog::BrainrotRarity::Common;

 protected:
  void OnStart() override;
};

/// Gradients for texts, by name. The game takes its own from `ColorRarityData`.
class ColorText : public engine::Component {
 public:
  engine::Gradient Common, Rare, EpicGradient, Lengendary, Mythic, Cosmic, Secret, Celestial;
  engine::Gradient Gold, Diamond, FrozenGradient, Neon, Rainbow, Galaxy;

  /// `Common` for a rarity that has no gradient of its own.
  const engine::Gradient& GetRarityColor(catalog::BrainrotRarity rarity) const;
};

}  // namespace widgets
