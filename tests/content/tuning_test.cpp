/*
 * Covers start-up and colour choices: shared skin materials, accents snapped to the palette, and
 * the quality level picked from the device. The tests read the live renderer or shared services
 * after the call under test.
 */
#include "art/performance/qfps.h"
#include "content/catalogs.h"
#include "content/palette.h"
#include "content/start_up.h"
#include "engine/device/device.h"
#include "engine/graphics/quality.h"
#include "support/test_engine.h"

namespace content {
namespace {

using Tuning = support::EngineTest;

TEST_F(Tuning, ATintedSkinWearsThePooledMaterialOfItsPortrait) {
  const catalog::SkinData& skin = *GameCatalogs().skins.GetById("tin_tim");
  const auto& figure = *engine::Instantiate(skin.prefab).Get<engine::JointedRenderer>();
  Step();
  EXPECT_NE(figure.Materials()[0]->color, engine::kWhite);
  // The lists hold pointers, so equality means that figure and portrait share the same material
  // objects.
  EXPECT_EQ(figure.Materials(), skin.sprite.PortraitModel()->Materials());
}

TEST_F(Tuning, AnAccentTakesThePalettesNearestColourAndLeavesTheRestAlone) {
  engine::ModelBuilder model;
  model.AddBox(engine::kZero, engine::kOne, engine::kWhite, 1);
  auto& renderer = engine::CreateObject("Base").Add<engine::MeshRenderer>(model.Build());
  // One step off the palette colour in red and green; it must come out as 0xf2424f.
  PaintAccent(renderer, engine::Color::FromHex(0xf3434f));
  EXPECT_EQ(renderer.GetPropertyBlock(0).FindColor(engine::kBaseColorProperty), engine::kWhite);
  EXPECT_EQ(renderer.GetPropertyBlock(1).FindColor(engine::kBaseColorProperty), engine::Color::FromHex(0xf2424f));
}

TEST_F(Tuning, TheFirstScenePicksTheQualityAndStartsTheMeter) {
  // Has to be set before StartGame, which leads to the choice of quality.
  engine::CurrentDevice().system.memoryMegabytes = 2048;
  StartGame({});
  Step();
  EXPECT_EQ(engine::Shared<engine::Quality>().Current().name, "Performant");
  EXPECT_TRUE(art::QFPS::instance);
}

}  // namespace
}  // namespace content
