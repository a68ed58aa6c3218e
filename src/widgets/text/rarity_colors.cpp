/*
 * Picks the gradient for a rarity. One component applies it to its text at the start, the other
 * only hands it out.
 */
#include "widgets/text/rarity_colors.h"

#include "engine/core/log.h"
#include "widgets/text/text_extensions.h"

namespace widgets {

using catalog::BrainrotRarity;

void TextColorByRarity::OnStart() {
  // Missing data and a missing gradient end alike: an error is logged and the text keeps its look.
  const engine::Gradient* gradient = dataColor ? dataColor->GetRarityColor(rarity) : nullptr;
  if (!gradient) return engine::log::Error("There is no gradient for the rarity {}", NameOf(rarity));
  textMesh->SetGradient(GradientExtension::ToVertexGradient(*gradient));
}

// The result refers to a field, so it lives only as long as this component.
const engine::Gradient& ColorText::GetRarityColor(BrainrotRarity rarity) const {
  switch (rarity) {
    case BrainrotRarity::Rare:
      return Rare;
    case BrainrotRarity::Epic:
      return EpicGradient;
    case BrainrotRarity::Legendary:
      return Lengendary;
    case BrainrotRarity::Mythic:
      return Mythic;
    case BrainrotRarity::Cosmic:
      return Cosmic;
    case BrainrotRarity::Secret:
      return Secret;
    case BrainrotRarity::Celestial:
      return Celestial;
    default:
      return Common;
  }
}

}  // namespace widgets
