#include "content/catalogs.h"
#include "content/ui/theme.h"
#include "engine/device/device.h"
#include "engine/graphics/meshing.h"
#include "engine/graphics/model_library.h"
#include "engine/graphics/overlay.h"
#include "support/test_engine.h"
#include "support/test_screen.h"

namespace content {
namespace {

using engine::Vec2;

constexpr float kCell = 250;
constexpr int kColumns = 8;
constexpr int kRows = 6;

class Looks : public support::EngineTest {
 protected:
  const Catalogs& catalogs = GameCatalogs();
};

engine::Rect CellAt(int index) {
  const Vec2 corner = Vec2(index % kColumns, kRows - 1 - index / kColumns) * kCell;
  return {corner, corner + kCell};
}

void DrawCard(engine::DrawList& list, const engine::Rect& cell, const catalog::ItemSO& item,
              const engine::Gradient& colors) {
  list.DrawBox({cell.min + 4.0f, cell.max - 4.0f},
               {.color = colors.Evaluate(1), .bottomColor = colors.Evaluate(0), .radius = 20});
  list.DrawPicture({cell.min + Vec2(0, 30), cell.max - Vec2(0, 6)}, item.sprite);
  list.DrawText({cell.min, cell.min + Vec2(kCell, 44)}, item.displayName,
                {.size = 26, .outline = {0.12f, ui::CurrentTheme().ink}});
}

TEST_F(Looks, EveryCreatureFitsItsSlotAndTheDrawingBudget) {
  ASSERT_EQ(catalogs.brainrots.allBrainrot.size(), 36u);
  int64_t lastIncome = 0;
  for (const catalog::BrainrotSO& creature : catalogs.brainrots.allBrainrot) {
    SCOPED_TRACE(creature.id);
    const engine::Model& model = *engine::LoadModel(creature.id);
    const engine::Mesh mesh = engine::BuildMesh(model);
    engine::Bounds bounds;
    for (const engine::MeshVertex& vertex : mesh.vertices) bounds = bounds.Merged({vertex.position, vertex.position});

    EXPECT_EQ(model.Materials().size(), 1u);
    EXPECT_LE(model.Blocks().size(), 40u);
    EXPECT_LE(mesh.indices.size() / 3, 800u);
    EXPECT_LE(std::max(bounds.Size().x, bounds.Size().z), 3);
    EXPECT_GT(bounds.min.y, -0.15f);
    EXPECT_GT(creature.income, std::exchange(lastIncome, creature.income));
  }
}

TEST_F(Looks, TheContactSheetShowsEveryCreatureAndSkin) {
  engine::CurrentDevice().screenSize = Vec2(kColumns, kRows) * kCell;
  const engine::Gradient sky{{{0, engine::Color::FromHex(0x3f9df5)}, {1, engine::Color::FromHex(0xd8f4ff)}}};
  engine::Shared<engine::Overlay>().drawImmediate.Add(&engine::CreateObject("Sheet"), [&](engine::DrawList& list) {
    list.DrawBox({Vec2(0), engine::CurrentDevice().screenSize}, {.color = ui::CurrentTheme().ink});
    int index = 0;
    for (const catalog::BrainrotSO& creature : catalogs.brainrots.allBrainrot) {
      DrawCard(list, CellAt(index++), creature, *catalogs.rarityColors.GetRarityColor(creature.rarity));
    }
    index = (kRows - 1) * kColumns;
    for (const catalog::SkinData& skin : catalogs.skins.skins) DrawCard(list, CellAt(index++), skin, sky);
  });

  const host::Image sheet = support::TestScreen().Capture();
  sheet.Save(testing::TempDir() + "tidehaul_contact_sheet.png");

  // A card's own colour is the same all along a row of pixels, so only a portrait can make the middle differ.
  for (int index = 0; index < std::ssize(catalogs.brainrots.allBrainrot); ++index) {
    const Vec2 middle = CellAt(index).Centre() + Vec2(0, kCell / 8);
    EXPECT_NE(sheet.At(middle), sheet.At({CellAt(index).min.x + 8, middle.y})) << index;
  }
}

}  // namespace
}  // namespace content
