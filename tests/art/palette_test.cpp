/*
 * Exercises the controller that paints a figure's slots from a palette of hex texts, and the
 * parser that finds a colour in a material's name. The figure is drafted inactive, so a test sets
 * the palette and mode first and then calls Play. After that, changes are picked up by a step or
 * forced by ApplyNow, and the colours are read back from the property blocks. The last test covers
 * the authoring calls that reorder the palette.
 */
#include <set>

#include "art/painted.h"
#include "art/palette/color_palette_controller.h"
#include "art/palette/hex_text.h"

namespace art {
namespace {

using engine::Color;
using testing::ElementsAre;
using Mode = ColorPaletteController::SlotMode;

class Palette : public support::EngineTest {
 protected:
  engine::JointedRenderer& figure = Draft({{.name = "Wall_#00FF00", .color = engine::kWhite.WithAlpha(0.5f)},
                                           {.name = "Stone"},
                                           {.name = "Glass #00000000"}});
  ColorPaletteController& palette = figure.Object().Add<ColorPaletteController>();

  void Play() { figure.Object().SetActive(true); }
};

TEST_F(Palette, StartsWith227DistinctColours) {
  std::set<std::string> distinct;
  for (const std::string& hex : palette.hexPalette) {
    EXPECT_TRUE(hex.size() == 7 && Color::Parse(hex)) << hex;
    // Normalizing first means that two spellings of one colour would count once and fail the
    // total.
    distinct.insert(NormalizeHex(hex));
  }
  EXPECT_EQ(distinct.size(), 227u);
  EXPECT_EQ(palette.hexPalette.at(226), "#CFFFB1");
}

TEST_F(Palette, TheGlobalColourGoesToEverySlotAndFollowsItsIndex) {
  palette.hexPalette = {"#F00", "#0000ff", "blue?"};
  Play();
  const struct {
    int index;
    int stored;
    Color color;
  } cases[] = {{1, 1, kBlue}, {-5, 0, kRed}, {12, 2, {1, 0, 1, 1}}};
  for (const auto& [index, stored, color] : cases) {
    palette.globalPaletteIndex = index;
    Step();
    EXPECT_EQ(palette.globalPaletteIndex, stored);
    for (const size_t slot : {0, 2}) EXPECT_EQ(PaintOf(figure, slot), color);
  }
}

TEST_F(Palette, AnUnchangedGlobalColourIsWrittenOnlyWhenForced) {
  palette.hexPalette = {"#FF0000"};
  palette.preserveMaterialAlpha = true;
  Play();
  // Emptying the block behind the controller's back reveals whether it writes again. A step with
  // the same index does not, but ApplyNow does.
  figure.SetPropertyBlock(1, {});
  Step();
  EXPECT_FALSE(PaintOf(figure, 1));
  palette.ApplyNow();
  EXPECT_EQ(PaintOf(figure, 1), kRed.WithAlpha(0.5f));
}

TEST_F(Palette, EachSlotTakesItsOwnEntryAndPropertyAndTheListFollowsTheMaterials) {
  palette.hexPalette = {"#FF0000", "#0000FF"};
  palette.mode = Mode::PerSlotPalette;
  palette.defaultColorProperty = "_Tint";
  palette.perSlot = {{.overrideProperty = true, .colorProperty = ""}};
  Play();
  EXPECT_EQ(PaintOf(figure, 0), kRed);
  // The list had one entry for three slots and is filled up. Slot 2 ends on the palette's last
  // colour, blue, under the default property.
  EXPECT_EQ(PaintOf(figure, 2, "_Tint"), kBlue);

  palette.perSlot[0] = {.paletteIndex = 9};
  figure.SetMaterials({});
  Step();
  // Without materials the list shrinks to one entry, not to none. Its index 9 is held to 1, blue.
  ASSERT_EQ(palette.perSlot.size(), 1u);
  EXPECT_EQ(PaintOf(figure, 0, "_Tint"), kBlue);
  EXPECT_EQ(PaintOf(figure, 0), kRed) << "other properties survive";
}

TEST_F(Palette, NamesGiveColoursAndOtherwiseWhiteOrTheLastGlobalOne) {
  palette.hexPalette = {"#FF0000"};
  palette.mode = Mode::FromMaterialNameHex;
  Play();
  EXPECT_EQ(PaintOf(figure, 0), kGreen);
  EXPECT_EQ(PaintOf(figure, 1), engine::kWhite);
  EXPECT_EQ(PaintOf(figure, 2), engine::kWhite);

  // One step in global mode is enough for red to replace white as the colour of names that hold
  // none.
  for (const Mode mode : {Mode::GlobalPalette, Mode::FromMaterialNameHex}) {
    palette.mode = mode;
    Step();
  }
  figure.SetMaterial(engine::MakeMaterial({.name = "Roof[0000FF]"}), 0);
  Step();
  EXPECT_EQ(PaintOf(figure, 0), kBlue);
  EXPECT_EQ(PaintOf(figure, 1), kRed);
}

TEST(HexText, FindsTheFirstColourInAName) {
  const std::pair<const char*, std::optional<Color>> cases[] = {
      {"Trim[#00aaff]", Color::FromHex(0x00aaff)},
      {"[FF0000] #00FF00", kRed},
      {"#AABBCCDDEEF", Color::FromHex(0xaabbcc, 0xdd / 255.0f)},
      {"#ABCDE", std::nullopt},
      {"#ABCDEF1", std::nullopt},
      {"", std::nullopt}};
  for (const auto& [name, color] : cases) EXPECT_EQ(TryParseHexInText(name), color) << name;
}

TEST_F(Palette, AuthoringAppendsAndReordersWithoutChangingAChoice) {
  palette.hexPalette = {"ff0000", "#00ff00", "#FF0000", "#0000FF"};
  palette.Reset();
  // Reset records the palette in normal form, upper case with a hash sign, and drops the second
  // red.
  EXPECT_THAT(palette._scriptDefaults, ElementsAre("#FF0000", "#00FF00", "#0000FF"));

  palette.hexPalette = {"#123456", "#0000ff"};
  palette.EditorAppendNewColors();
  // The present blue matches despite its lower case, so just red and green are appended and the
  // existing texts stay as written.
  EXPECT_THAT(palette.hexPalette, ElementsAre("#123456", "#0000ff", "#FF0000", "#00FF00"));

  palette.globalPaletteIndex = 1;
  palette.EditorSyncToScriptOrderKeepChoices();
  // The recorded order comes first and the extra colour last. Indices move with their colours:
  // slot 0 goes from 0 to 3 with #123456, and the global choice still means blue.
  EXPECT_THAT(palette.hexPalette, ElementsAre("#FF0000", "#00FF00", "#0000FF", "#123456"));
  EXPECT_EQ(palette.perSlot[0].paletteIndex, 3);
  EXPECT_EQ(PaintOf(figure, 0), kBlue);

  Play();
  palette.hexPalette.clear();
  // While the figure is running, appending leaves the palette empty, and a step has to cope with
  // that.
  palette.EditorAppendNewColors();
  Step();
  EXPECT_TRUE(palette.hexPalette.empty());
}

}  // namespace
}  // namespace art
