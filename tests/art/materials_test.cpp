/*
 * Covers the components that give a figure's material slots their colours: pooled materials,
 * property blocks, UV scales, groups of slots and a recoloured copy. The fixture drafts an
 * inactive figure with two slots. AddAssigner then fills the pool, adds a controller that holds
 * the choice and an assigner that carries it out, and activates the figure last. A result shows
 * either as a swapped material or as a value in the slot's property block.
 */
#include "art/authoring/material_group_palette_controller.h"
#include "art/authoring/skinned_vertex_color_duplicator.h"
#include "art/materials/material_pool_assigner.h"
#include "art/materials/skinned_uv_scaler.h"
#include "art/painted.h"
#include "engine/graphics/particle_effect.h"

namespace art {
namespace {

using engine::MakeMaterial;
using engine::Vec4;
using Mode = ColorPaletteController::SlotMode;

class Materials : public support::EngineTest {
 protected:
  // Slot 0 has seven hex digits in its name, and slot 1 has no colour in its name but a
  // half-transparent material. Members are initialized in the order of declaration, so the figure
  // must stay above the object taken from it.
  engine::JointedRenderer& figure =
      Draft({{.name = "Body #ABCDEF1"}, {.name = "Eyes", .color = kGreen.WithAlpha(0.5f)}});
  engine::SceneObject& object = figure.Object();
  const engine::SharedMaterial red = MakeMaterial({.name = "Red", .color = kRed});
  const engine::SharedMaterial white = MakeMaterial({.name = "White"});
  MaterialColorPool pool;

  /// Its controller only holds the choice, and paints nothing itself.
  MaterialPoolAssigner& AddAssigner(Mode mode) {
    // The pool and the palette below write the same colours differently, so a match depends on
    // normalizing both. Blue is in the palette but not in the pool.
    pool.entries = {{.shaderName = "Lit", .hex = "#ff0000", .material = red},
                    {.shaderName = "Lit", .hex = "FFFFFF", .material = white}};
    // The controller is added before the assigner, which finds it by itself: nothing here sets
    // assigner.controller, yet tests read through it.
    auto& controller = object.Add<ColorPaletteController>();
    controller.SetEnabled(false);
    controller.hexPalette = {"#FF0000", "#0000FF", "#FFFFFF"};
    controller.mode = mode;
    controller.Reset();
    auto& assigner = object.Add<MaterialPoolAssigner>();
    assigner.pool = &pool;
    assigner.Reset();
    object.SetActive(true);
    return assigner;
  }
};

TEST_F(Materials, ThePoolFindsTheFirstEntryHoweverItsColourIsWritten) {
  // The first entry matches but has no material, so it is passed over. Red comes before white,
  // whose entry names the same colour with a full alpha.
  pool.entries = {{.shaderName = "Lit", .hex = "#ff8800"},
                  {.shaderName = "Lit", .hex = "#ff8800", .material = red},
                  {.shaderName = "Lit", .hex = "FF8800FF", .material = white}};
  EXPECT_EQ(pool.Get("Lit", "_BASECOLOR", "FF8800"), red);
  EXPECT_EQ(pool.Get("Lit", "_BaseColor", "#ff8800ff"), red);
  // Case is ignored in the property and the colour, but not in the shader's name.
  EXPECT_FALSE(pool.Get("lit", "_BaseColor", "FF8800"));

  pool.entries.push_back({.shaderName = "Lit", .hex = "#FFFFFF", .material = white});
  EXPECT_FALSE(pool.Get("Lit", "_BaseColor", ""));
  // The same lookup fails before this call and succeeds after it: entries added after an earlier
  // lookup are not seen until OnEnable runs.
  pool.OnEnable();
  EXPECT_EQ(pool.Get("Lit", "_BaseColor", ""), white);
}

TEST_F(Materials, APooledColourSwapsTheMaterialAndAnyOtherGoesIntoTheBlock) {
  MaterialPoolAssigner& assigner = AddAssigner(Mode::PerSlotPalette);
  EXPECT_EQ(figure.Materials()[0], red);
  EXPECT_FALSE(PaintOf(figure, 0));
  // Slot 1 takes palette entry 1, blue, which the pool lacks. It is painted through the block and
  // keeps its material's alpha of 0.5.
  EXPECT_EQ(PaintOf(figure, 1), kBlue.WithAlpha(0.5f));

  // An index past the end is held to the last entry: 99 becomes 2, which is white.
  assigner.controller->perSlot[0].paletteIndex = 99;
  Step(3);
  EXPECT_EQ(figure.Materials()[0], white);

  assigner.controller->hexPalette.back() = "#FF0000";
  Step();
  EXPECT_EQ(figure.Materials()[0], white) << "the palette's texts are not watched";
  assigner.ApplyNow();
  EXPECT_EQ(figure.Materials()[0], red);
}

TEST_F(Materials, ANameWithoutAColourIsWhiteAndOneOfSevenDigitsIsLeftAlone) {
  AddAssigner(Mode::FromMaterialNameHex);
  EXPECT_EQ(figure.Materials()[0]->name, "Body #ABCDEF1");
  EXPECT_FALSE(PaintOf(figure, 0));
  EXPECT_EQ(figure.Materials()[1], white);
}

TEST_F(Materials, TheUvScaleFollowsTheChosenAxesOfTheWorldScale) {
  using enum SkinnedUVScaler::Mode;
  using enum SkinnedUVScaler::AxisMap;
  auto& scaler = object.Add<SkinnedUVScaler>();
  scaler.uvMultiplier = {1, 2};
  object.SetLocalScale({2, -4, 0});
  object.SetActive(true);
  // The scale is (2, -4, 0) and the multiplier (1, 2). Keeping the density multiplies by the size
  // of each chosen axis: 1 * 2 = 2 and 2 * 4 = 8. Scaling with the object divides: 1 / 2 and 2 /
  // 4. An axis of zero counts as 1e-6, hence 2e-6 for V on Z.
  const struct {
    SkinnedUVScaler::Mode mode;
    SkinnedUVScaler::AxisMap axes;
    Vec4 written;
  } cases[] = {{MaintainTexelDensity, U_X__V_Y, {2, 8, 0, 0}},
               {ScaleWithObject, U_X__V_Y, {0.5f, 0.5f, 0, 0}},
               {MaintainTexelDensity, U_X__V_Z, {2, 2e-6f, 0, 0}},
               {MaintainTexelDensity, U_Y__V_Z, {4, 2e-6f, 0, 0}},
               {MaintainTexelDensity, U_Z__V_Y, {1e-6f, 8, 0, 0}}};
  for (const auto& [mode, axes, written] : cases) {
    scaler.behavior = mode;
    scaler.axisMapping = axes;
    Step();
    EXPECT_EQ(figure.GetPropertyBlock(1).FindVector(engine::kUvScaleProperty), written);
  }

  scaler.targetRenderer = Draft({{}});
  Step();
  EXPECT_FALSE(scaler.targetRenderer->GetPropertyBlock(0).FindVector(engine::kUvScaleProperty));
}

TEST_F(Materials, GroupsGatherSlotsByMaterialOrByNameAndKeepTheirChoices) {
  engine::Renderer& namesake = Draft({{.name = "Eyes"}});
  namesake.Object().SetParent(&object);
  object.Add<engine::ParticleEffect>().SetMaterial(red);
  auto& tool = object.Add<MaterialGroupPaletteController>();
  tool.ScanChildren();
  // The figure's two materials and the namesake's own make three groups. The particle effect's red
  // adds none.
  ASSERT_EQ(tool.groups.size(), 3u);

  tool.groups[0].color = kGreen;
  tool.groups[1].paletteIndex = 3;
  tool.groupMode = MaterialGroupPaletteController::GroupMode::ByMaterialName;
  tool.preserveMaterialAlpha = true;
  tool.ScanChildren();
  tool.Validate();
  // By name, both materials called Eyes fall into one group, which keeps index 3, blue. Each slot
  // still has its own alpha: 0.5 on the figure, 1 on the namesake.
  EXPECT_EQ(tool.groups.size(), 2u);
  EXPECT_EQ(PaintOf(figure, 0), kGreen);
  EXPECT_EQ(PaintOf(figure, 1), kBlue.WithAlpha(0.5f));
  EXPECT_EQ(PaintOf(namesake, 0), kBlue);
}

TEST_F(Materials, AColouredCopyCarriesEachSlotsColourInItsOwnMesh) {
  object.AddChild("hips", engine::kUp);
  auto& tool = object.Add<SkinnedVertexColorDuplicator>();
  tool.submeshColors = {engine::kClear, kRed, kRed};
  tool.FillColorFromMaterialSlot(1);

  const engine::SceneObject& copy = *tool.CreateColoredCopy();
  const engine::Model& model = *copy.Get<engine::JointedRenderer>()->GetModel();
  EXPECT_EQ(copy.name, "Figure_VCopy");
  EXPECT_EQ(copy.Find("hips")->Position(), engine::kUp);
  EXPECT_EQ(model.Name(), "cubes_VC_Clone");
  EXPECT_EQ(model.Blocks()[0].color, engine::kWhite);
  EXPECT_EQ(model.Blocks()[1].color, kGreen.WithAlpha(0.5f));
  // The source mesh stays white, so the copy's colours went into a mesh of its own.
  EXPECT_EQ(figure.GetModel()->Blocks()[1].color, engine::kWhite);
}

}  // namespace
}  // namespace art
