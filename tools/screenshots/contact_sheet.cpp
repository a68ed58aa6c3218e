/*
 * Paints a catalog overview straight onto the overlay, without any interface elements. Once
 * created, the component hooks Draw to the shared overlay, and Draw reads the catalogs and screen
 * size anew on each call. The y axis points up: headings start at the top, creature cards step
 * downwards, and skins fill the row at y = 0.
 */
#include "contact_sheet.h"

#include "content/catalogs.h"
#include "content/ui/theme.h"
#include "engine/core/shared.h"
#include "engine/device/device.h"
#include "engine/graphics/draw_list.h"
#include "engine/graphics/overlay.h"
#include "game/labels.h"

namespace screenshots {
namespace {

using engine::Rect;
using engine::Vec2;

constexpr float kGap = 5;
constexpr float kHeadingHeight = 48;
constexpr float kNameHeight = 30;
// Four rows of creatures plus the skin row. At a height of 720 a row is (720 - 48) / 5 = 134.4, so
// a fifth creature of one rarity would land on the skins.
constexpr int kRows = 5;

void DrawLabel(engine::DrawList& list, const Rect& rect, std::string_view text, float size, engine::Color color) {
  list.DrawText(
      rect, text,
      {.size = size, .color = color, .outline = {0.14f, content::ui::CurrentTheme().ink}, .shrinkToFit = true});
}

void DrawCard(engine::DrawList& list, Vec2 corner, Vec2 size, const catalog::ItemSO& item,
              const engine::Gradient& colors) {
  // The inset applies on both sides, so neighbouring cards stand 10 apart.
  const Rect card{corner + kGap, corner + size - kGap};
  list.DrawBox(card, {.color = engine::Lerp(colors.Evaluate(1), engine::kWhite, 0.4f),
                      .bottomColor = colors.Evaluate(0.5f),
                      .radius = 14});
  // The picture starts above the strip of kNameHeight that the name takes at the bottom of the
  // card.
  list.DrawPicture({card.min + Vec2{kGap, kNameHeight}, card.max - kGap}, item.sprite);
  DrawLabel(list, {card.min + kGap, {card.max.x - kGap, card.min.y + kNameHeight}}, game::ReadableName(item.name), 18,
            engine::kWhite);
}

}  // namespace

void ContactSheet::OnCreate() { engine::Shared<engine::Overlay>().drawImmediate.Add(this, &ContactSheet::Draw); }

void ContactSheet::Draw(engine::DrawList& list) {
  const content::Catalogs& catalogs = content::GameCatalogs();
  const Vec2 screen = engine::CurrentDevice().screenSize;
  const Vec2 cell{screen.x / catalog::kRarityNames.size(), (screen.y - kHeadingHeight) / kRows};
  // Drawn first, since it would cover the rest, and one unit past each edge.
  list.DrawBox({Vec2{-1}, screen + 1.0f}, {.color = content::ui::CurrentTheme().ink});

  for (size_t column = 0; column < catalog::kRarityNames.size(); ++column) {
    // The column index doubles as the enum value, so kRarityNames must follow the order of the
    // enum, and each rarity needs a gradient.
    const auto rarity = static_cast<catalog::BrainrotRarity>(column);
    const engine::Gradient& colors = *catalogs.rarityColors.GetRarityColor(rarity);
    Vec2 corner{column * cell.x, screen.y - kHeadingHeight};
    DrawLabel(list, {corner, corner + Vec2{cell.x, kHeadingHeight}}, catalog::NameOf(rarity), 26,
              colors.Evaluate(0.8f));
    for (const catalog::BrainrotSO& creature : catalogs.brainrots.allBrainrot) {
      if (creature.rarity != rarity) continue;
      corner.y -= cell.y;
      DrawCard(list, corner, cell, creature, colors);
    }
  }

  // DrawCard takes a gradient, so the plain paper colour is wrapped in one with a single stop.
  const engine::Gradient paper{{{0, content::ui::CurrentTheme().paper}}};
  const Vec2 skinCell{screen.x / catalogs.skins.skins.size(), cell.y};
  for (size_t i = 0; i < catalogs.skins.skins.size(); ++i) {
    DrawCard(list, {i * skinCell.x, 0}, skinCell, catalogs.skins.skins[i], paper);
  }
}

}  // namespace screenshots
