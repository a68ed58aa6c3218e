/*
 * Checks tweens and text colouring by running them for set times and reading the scale, tilt or
 * letter colours they leave on one element. The fixture supplies that element under a canvas, so
 * hiding the panel also pauses whatever sits on the element. Tests that stop game time tell
 * real-time effects from the others. The last two tests need no engine and check how accents are
 * stripped from UTF-8 text.
 */
#include "content/ui/labels.h"
#include "engine/ui/canvas.h"
#include "support/test_engine.h"
#include "widgets/effects/endless_effects.h"
#include "widgets/effects/pop_up_scale.h"
#include "widgets/text/rarity_colors.h"
#include "widgets/text/text_extensions.h"
#include "widgets/text/text_gradient_anim.h"

namespace widgets {
namespace {

// Red equals the position along the gradient, 0.3 at 0.3, so a colour read back tells where it was
// sampled.
const engine::Gradient kBlackToWhite{{{0, engine::kBlack}, {1, engine::kWhite}}};

class EffectTest : public support::EngineTest {
 protected:
  float Scale() const { return element.LocalScale().x; }
  // An angle without a sign, so it does not matter to which side the icon leans.
  float Tilt() const { return engine::AngleBetween(element.LocalRotation(), engine::kNoRotation); }

  engine::SceneObject& panel = support::Make<engine::Canvas>().Object();
  engine::SceneObject& element = engine::AddElement(panel, "Element");
};

TEST_F(EffectTest, AZoomGoesBackAndForthAndRestsWhileItsPanelIsHidden) {
  element.Add<ZoomButton>().btnTransform = element;
  Run(1.2f);
  EXPECT_NEAR(Scale(), 1.1, 0.002);
  Run(1.2f);
  EXPECT_NEAR(Scale(), 1, 0.002);

  panel.SetActive(false);
  // As long as a full swing. A zoom that went on while hidden would stand at 1.1 here, and one
  // that started over or kept its place climbs to 1.1 after the panel returns.
  Run(1.2f);
  EXPECT_NEAR(Scale(), 1, 0.002);
  panel.SetActive(true);
  Run(1.2f);
  EXPECT_NEAR(Scale(), 1.1, 0.002);
}

TEST_F(EffectTest, AWarningIconShakesEveryThreeSecondsOfRealTime) {
  // With game time stopped, any movement must come from real time. The checks fall at 0.3, 2.9 and
  // 3.1 seconds: in the first shake, at rest, and in the second shake.
  engine::Time().scale = 0;
  element.Add<WarningIconTween>();
  Run(0.3f);
  EXPECT_NEAR(Tilt(), 15, 1.5);
  Run(2.6f);
  EXPECT_NEAR(Tilt(), 0, 0.1);
  Run(0.2f);
  EXPECT_GT(Tilt(), 10);
}

TEST_F(EffectTest, APopUpOvershootsOnRealTimeAndHoldsItsListStill) {
  auto& list = element.Add<engine::UiScrollView>();
  // Much wider than the list, so that there is something to scroll and a normalized position has a
  // meaning.
  list.content = engine::UiRect::Of(AddElement(element, "Wide", engine::Placement::Pinned({0, 1}, {}, {3000, 100})));
  list.SetNormalizedPosition({0.25f, 0});
  engine::Time().scale = 0;
  // Hidden while the effect is added, so that it first becomes active with its list already set.
  panel.SetActive(false);
  element.Add<PopUpScale>().scrollRect = list;
  panel.SetActive(true);
  EXPECT_EQ(Scale(), 0);

  // Pushes the list away in the middle of the animation; the position from before the pop-up must
  // be back at the end.
  list.SetNormalizedPosition({1, 0});
  Run(0.2f);
  EXPECT_GT(Scale(), 1);
  Run(0.15f);
  EXPECT_FLOAT_EQ(Scale(), 1);
  EXPECT_FLOAT_EQ(list.NormalizedPosition().x, 0.25f);
}

TEST_F(EffectTest, AGradientScrollsThroughTheLetters) {
  const engine::UiText& text = content::ui::Label(element, "H H");
  auto& animation = text.Object().Add<TextGradientAnim>();
  animation.gradient = kBlackToWhite;
  animation.speed = 2;
  animation.scale = 0.01f;
  Run(0.75f);

  ASSERT_EQ(text.Characters().size(), 2u);
  for (const engine::PlacedGlyph& letter : text.Characters()) {
    // In 0.75 seconds at speed 2 the gradient moves 1.5 lengths, which wraps to 0.5. The scale
    // then adds 0.01 for each unit of the letter's middle: at x = 10 red is 0.6.
    EXPECT_NEAR(letter.color.value().r, 0.5 + 0.01 * (letter.bottomLeft.x + letter.topRight.x) / 2, 0.005);
  }
}

TEST_F(EffectTest, ARaritysGradientRunsUpTheLetters) {
  const catalog::ColorRarityData colors{{{catalog::BrainrotRarity::Epic, kBlackToWhite}}};
  auto& colouring = element.Add<TextColorByRarity>();
  colouring.dataColor = &colors;
  colouring.textMesh = content::ui::Label(element, "Epic");
  colouring.rarity = catalog::BrainrotRarity::Epic;
  Step();
  // The gradient's end colours the first two corners and its start the last two.
  const engine::CornerGradient expected{engine::kWhite, engine::kWhite, engine::kBlack, engine::kBlack};
  EXPECT_EQ(colouring.textMesh->Style().gradient, expected);
}

TEST(TextExtensions, AccentsGoAndEverythingElseStays) {
  // Đ has no canonical decomposition, so dropping combining marks is not enough for it. Hangul
  // does decompose, into letters that are not marks, and has to be composed again. A byte that is
  // not valid UTF-8 passes through unchanged.
  const std::pair<const char*, const char*> cases[] = {{"", ""},
                                                       {"Crème_brûlée 2!", "Creme_brulee 2!"},
                                                       {"Đường đi", "Duong di"},
                                                       {"한글 ß", "한글 ß"},
                                                       {"\u0301", ""},
                                                       {"bad \xff", "bad \xff"}};
  for (const auto& [text, plain] : cases) EXPECT_EQ(TextExtension::RemoveDiacritics(text), plain);
}

// Musical notes decompose into a head, a stem and flags, which are spacing marks, and must not be put together again.
TEST(TextExtensions, CharactersExcludedFromCompositionStayApart) {
  // Handles four-byte characters only, from U+10000 up. The lead byte keeps three bits and the
  // others six: U+1D15E becomes F0 9D 85 9E.
  const auto utf8 = [](char32_t beyondTheBasicPlane) {
    const auto byte = [&](int shift, unsigned lead) {
      return static_cast<char>(lead | ((beyondTheBasicPlane >> shift) & (lead == 0xF0 ? 0x07 : 0x3F)));
    };
    return std::string{byte(18, 0xF0), byte(12, 0x80), byte(6, 0x80), byte(0, 0x80)};
  };
  for (const auto& [first, last] : {std::pair<char32_t, char32_t>{0x1D15E, 0x1D164}, {0x1D1BB, 0x1D1C0}}) {
    for (char32_t excluded = first; excluded <= last; ++excluded) {
      const std::string plain = TextExtension::RemoveDiacritics(utf8(excluded));
      EXPECT_EQ(plain.find(utf8(excluded)), std::string::npos) << std::hex << static_cast<uint32_t>(excluded);
      // Two characters of four bytes each are the least that a head and a stem can take.
      EXPECT_GE(plain.size(), 8) << std::hex << static_cast<uint32_t>(excluded);
    }
  }
  EXPECT_EQ(TextExtension::RemoveDiacritics(utf8(0x1D15E)), utf8(0x1D157) + utf8(0x1D165));
  // This one comes apart in two stages, first into U+1D1BC and a flag, then U+1D1BC into a head
  // and a stem, so a single pass of decomposition would not do.
  EXPECT_EQ(TextExtension::RemoveDiacritics(utf8(0x1D1C0)), utf8(0x1D1BA) + utf8(0x1D165) + utf8(0x1D16F));
}

}  // namespace
}  // namespace widgets
