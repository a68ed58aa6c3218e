/*
 * Turns money, names and rarities into label text, leaving the number format and the accent
 * removal to shared helpers.
 */
#include "game/labels.h"

#include "foundation/money/number_formatter.h"
#include "widgets/text/text_extensions.h"

namespace game {

std::string ShortMoney(const foundation::Money& amount) { return foundation::NumberFormatter::FormatShort(amount, 1); }

std::string ReadableName(std::string name) {
  std::ranges::replace(name, '_', ' ');
  return widgets::TextExtension::RemoveDiacritics(name);
}

void ShowRarity(engine::Text& label, catalog::BrainrotRarity rarity, const catalog::ColorRarityData& colors) {
  label.SetText(catalog::NameOf(rarity));
  // A rarity without a gradient still gets its name written, and the label keeps the colours it
  // had.
  if (const auto* gradient = colors.GetRarityColor(rarity)) {
    label.SetGradient(widgets::GradientExtension::ToVertexGradient(*gradient));
  }
}

}  // namespace game
