/*
 * Checks the creatures and skins in the catalogs, first by the size and cost of their models and
 * then by how their portraits draw. The model test works on mesh data alone; the portrait test
 * renders to a small test screen through an overlay callback.
 */
#include "content/catalogs.h"
#include "engine/device/device.h"
#include "engine/graphics/meshing.h"
#include "engine/graphics/model_library.h"
#include "engine/graphics/overlay.h"
#include "support/test_engine.h"
#include "support/test_screen.h"

namespace content {
namespace {

using engine::Vec2;

// A loud magenta, so that a drawn portrait is easy to tell from the empty frame.
constexpr engine::Color kBackground{1, 0, 1, 1};

class Looks : public support::EngineTest {
 protected:
  const Catalogs& catalogs = GameCatalogs();
};

TEST_F(Looks, EveryCreatureFitsItsSlotAndTheDrawingBudget) {
  ASSERT_GE(catalogs.brainrots.allBrainrot.size(), 36u);
  int64_t lastIncome = 0;
  for (const catalog::BrainrotSO& creature : catalogs.brainrots.allBrainrot) {
    SCOPED_TRACE(creature.id);
    const engine::Model& model = *engine::LoadModel(creature.id);
    const engine::Mesh mesh = engine::BuildMesh(model);
    engine::Bounds bounds;
    for (const engine::MeshVertex& vertex : mesh.vertices) bounds = bounds.Merged({vertex.position, vertex.position});

    EXPECT_EQ(model.Materials().size(), 1u);
    EXPECT_LE(model.Blocks().size(), 40u);
    // Three indices make a triangle, so the budget is 800 triangles.
    EXPECT_LE(mesh.indices.size() / 3, 800u);
    EXPECT_LE(std::max(bounds.Size().x, bounds.Size().z), 3);
    EXPECT_GT(bounds.min.y, -0.15f);
    // Compares with the creature before and stores the new income in one go; the catalog must be
    // in strictly rising order of income.
    EXPECT_GT(creature.income, std::exchange(lastIncome, creature.income));
  }
}

TEST_F(Looks, EveryCreatureAndSkinShowsInItsPortrait) {
  const engine::Rect frame{Vec2(0), Vec2(128)};
  engine::CurrentDevice().screenSize = frame.max;
  engine::Picture portrait;
  // The callback holds portrait by reference, so assigning a new sprite changes what the next
  // capture draws.
  engine::Shared<engine::Overlay>().drawImmediate.Add(&engine::CreateObject("Frame"), [&](engine::DrawList& list) {
    list.DrawBox(frame, {.color = kBackground});
    list.DrawPicture(frame, portrait);
  });

  support::TestScreen screen;
  const auto expectShown = [&](const catalog::ItemSO& item) {
    portrait = item.sprite;
    const host::Image image = screen.Capture();
    // The corner must stay background and the centre must not: the portrait is there, but does not
    // fill its frame.
    EXPECT_THAT(image.At(Vec2(2)), support::IsColorNear(kBackground, 0.02f)) << item.id;
    EXPECT_THAT(image.At(frame.Centre()), testing::Not(support::IsColorNear(kBackground, 0.02f))) << item.id;
  };
  std::ranges::for_each(catalogs.brainrots.allBrainrot, expectShown);
  std::ranges::for_each(catalogs.skins.skins, expectShown);
}

}  // namespace
}  // namespace content
