/*
 * Paints boxes, text, pictures and clips through the overlay and checks single pixels of the
 * captured screen, or the vertices and batches of a DrawList. Paint registers a function with the
 * shared overlay and captures one image. The screen is 200 by 200 unless a test changes it, and y
 * grows upwards.
 */
#include "engine/graphics/overlay.h"

#include <glm/ext/matrix_transform.hpp>

#include "engine/graphics/camera.h"
#include "engine/graphics/model_renderer.h"
#include "engine/graphics/portrait_atlas.h"
#include "support/test_engine.h"
#include "support/test_screen.h"

namespace engine {
namespace {

using support::IsColorNear;

constexpr Color kRed{1, 0, 0};
constexpr Color kGreen{0, 1, 0};
constexpr Color kBlue{0, 0, 1};
constexpr float kExact = 0.03f;
constexpr Rect kSquare{{0, 0}, {200, 200}};

/// Without a camera the background is black.
class OverlayDrawing : public support::EngineTest {
 protected:
  OverlayDrawing() { CurrentDevice().screenSize = kSquare.max; }

  host::Image Paint(const std::function<void(DrawList&)>& paint) {
    // The painting is registered under an owner that lives only for this call, so that each image
    // shows its own painting.
    const Referable owner;
    Shared<Overlay>().drawInterface.Add(&owner, paint);
    return screen.Capture();
  }

  support::TestScreen screen;
};

TEST(OverlayCorners, AreTheTransformTimesThePointToTheBit) {
  // Uneven numbers make a difference in rounding show up, since the positions are compared
  // exactly.
  const Mat4 transform =
      glm::scale(glm::rotate(glm::translate(Mat4{1}, Vec3{0.1f, -7.3f, 2.9f}), 0.7f, glm::normalize(Vec3{1, 2, 3})),
                 Vec3{1.7f, 0.3f, 1.1f});
  const Rect box{{-1.3f, 0.7f}, {2.1f, 3.3f}};
  DrawList list(0, DrawList::Units::World);
  list.SetTransform(transform);
  list.DrawBox(box, {});

  // The order is part of the check: from the lower left corner up, across, and down again.
  const Vec2 corners[] = {box.min, {box.min.x, box.max.y}, box.max, {box.max.x, box.min.y}};
  ASSERT_EQ(list.Vertices().size(), std::size(corners));
  for (size_t i = 0; i < std::size(corners); ++i)
    EXPECT_EQ(list.Vertices()[i].position, Vec3(transform * Vec4{corners[i], 0, 1})) << i;
}

TEST_F(OverlayDrawing, ABoxHasRoundCornersABorderAndAGradient) {
  const host::Image image = Paint([](DrawList& list) {
    list.DrawBox(kSquare,
                 {.color = kRed, .bottomColor = kBlue, .radius = 60, .borderWidth = 10, .borderColor = kGreen});
  });

  // The corner's circle has its centre at (60, 60) and a radius of 60. This point lies about 73.5
  // from the centre, so it is outside the box.
  EXPECT_THAT(image.At({8, 8}), IsColorNear(kBlack, kExact));
  EXPECT_THAT(image.At({5, 100}), IsColorNear(kGreen, kExact));
  // At three quarters of the height the gradient is three parts the upper red and one part the
  // lower blue.
  EXPECT_THAT(image.At({100, 150}), IsColorNear(Color(0.75f, 0, 0.25f), kExact));
}

TEST_F(OverlayDrawing, FillsLeaveTheRightQuarters) {
  // Clockwise from the upper right, so each string reads in the order in which a clockwise fill
  // grows: a quarter of it shows only the first mark.
  const Vec2 quarters[] = {{150, 150}, {150, 50}, {50, 50}, {50, 150}};
  const struct {
    Fill fill;
    std::string_view clockwise;
  } cases[] = {{{0.5f, FillMode::FromLeft}, "..##"},   {{0.5f, FillMode::FromRight}, "##.."},
               {{0.5f, FillMode::FromBottom}, ".##."}, {{0.5f, FillMode::FromTop}, "#..#"},
               {{0.25f, FillMode::Clockwise}, "#..."}, {{0.5f, FillMode::Clockwise}, "##.."},
               {{0.75f, FillMode::Clockwise}, "###."}, {{0, FillMode::Clockwise}, "...."}};
  for (const auto& test : cases) {
    const host::Image image = Paint([&](DrawList& list) { list.DrawBox(kSquare, {}, test.fill); });
    std::string shown;
    for (const Vec2 quarter : quarters) shown += image.At(quarter).r > 0.5f ? '#' : '.';
    EXPECT_EQ(shown, test.clockwise);
  }
}

TEST_F(OverlayDrawing, NestedClipsFollowTheTransformAndEndWhenPopped) {
  const host::Image image = Paint([](DrawList& list) {
    list.PushClip({{0, 0}, {200, 100}});
    list.SetTransform(glm::translate(Mat4{1}, {100, 0, 0}));
    // The clip is moved by the transform to x from 100 to 150, and together with the first one
    // leaves y from 0 to 100. The red box would cover the whole screen, so the clips alone shape
    // it.
    list.PushClip({{0, 0}, {50, 200}});
    list.DrawBox({{-100, 0}, {100, 200}}, {.color = kRed});
    list.PopClip();
    list.PopClip();
    list.SetOpacity(0.5f);
    // The transform still holds, so the box lands at x from 160 to 200. It lies outside both clips
    // and shows only because they were popped.
    list.DrawBox({{60, 160}, {100, 200}}, {.color = kGreen});
  });

  EXPECT_THAT(image.At({125, 50}), IsColorNear(kRed, kExact));
  // These points lie left of the inner clip, right of it, and above the outer one.
  for (const Vec2 outside : {Vec2{75, 50}, Vec2{175, 50}, Vec2{125, 150}}) {
    EXPECT_THAT(image.At(outside), IsColorNear(kBlack, kExact));
  }
  EXPECT_THAT(image.At({180, 180}), IsColorNear(kGreen.Shaded(0.5f), kExact));
}

TEST_F(OverlayDrawing, ALetterHasItsGradientInsideItsOutline) {
  const TextStyle style{.size = 200, .outline = {0.1f, kGreen}, .gradient = CornerGradient{kRed, kRed, kBlue, kBlue}};
  const host::Image image = Paint([&](DrawList& list) { list.DrawText(kSquare, "I", style); });

  // Going up the stem of the letter, the points meet blue, red, the green outline, and finally the
  // bare background.
  EXPECT_GT(image.At({96, 155}).r, 0.8f);
  EXPECT_GT(image.At({96, 45}).b, 0.8f);
  EXPECT_THAT(image.At({96, 176}), IsColorNear(kGreen, kExact));
  EXPECT_THAT(image.At({96, 195}), IsColorNear(kBlack, kExact));
}

TEST_F(OverlayDrawing, BoxesAndPortraitsAreDrawnAheadOfTextOnlyWhereTheyTouchNone) {
  const Picture portrait =
      Picture::Portrait(ModelBuilder().Add(Block{.shape = BlockShape::Sphere, .color = kBlue, .glow = 1}).Build());
  const auto paint = [&](DrawList& list) {
    list.DrawText({{0, 100}, {100, 200}}, "I", {.size = 100, .color = kGreen});
    list.DrawBox({{120, 120}, {200, 200}}, {.color = kBlue});
    list.DrawPicture({{120, 20}, {200, 100}}, portrait);
    // This box crosses the letter, so it has to stay behind it in the drawing order; the blue box
    // and the portrait touch no text and may move ahead.
    list.DrawBox({{0, 140}, {100, 160}}, {.color = kRed});
  };
  DrawList list;
  paint(list);
  std::vector<std::tuple<size_t, bool, bool>> batches;
  for (const auto& batch : list.Batches()) batches.emplace_back(batch.quadCount, batch.textured, batch.portraits);
  // In order: the blue box, the portrait, the letter, the red box. The letter was drawn first but
  // comes third.
  EXPECT_THAT(batches, testing::ElementsAre(std::tuple(1, false, false), std::tuple(1, true, true),
                                            std::tuple(1, true, false), std::tuple(1, false, false)));

  const host::Image image = Paint(paint);
  EXPECT_THAT(image.At({50, 120}), IsColorNear(kGreen, kExact));
  EXPECT_THAT(image.At({50, 150}), IsColorNear(kRed, kExact));
  EXPECT_THAT(image.At({160, 160}), IsColorNear(kBlue, kExact));
  EXPECT_THAT(image.At({160, 60}), IsColorNear(kBlue, kExact));

  const host::Image covered = Paint([&](DrawList& list) {
    list.DrawText({{0, 100}, {100, 200}}, "I", {.size = 100, .color = kGreen});
    // This portrait overlaps the letter, so it must not move ahead: the letter would then show on
    // top of it.
    list.DrawPicture({{20, 100}, {80, 160}}, portrait);
  });
  EXPECT_THAT(covered.At({50, 130}), IsColorNear(kBlue, kExact));
}

TEST_F(OverlayDrawing, PortraitsShowTheFrontOfMoreModelsThanTheAtlasHolds) {
  std::vector<Picture> portraits;
  // Neighbouring portraits differ in colour, so a picture taken from the wrong cell can be
  // noticed.
  const auto faceOf = [](size_t index) { return index % 2 == 0 ? kRed : kGreen; };
  // The loop includes its bound, which makes one portrait more than the atlas has cells.
  for (size_t i = 0; i <= PortraitAtlas::kCellsPerSide * PortraitAtlas::kCellsPerSide; ++i) {
    const Block face{.shape = BlockShape::Sphere, .color = faceOf(i), .glow = 1};
    // The blue box sits behind the sphere, so a portrait taken from the back would show blue.
    portraits.push_back(Picture::Portrait(ModelBuilder().Add(face).AddBox({0, 0, -0.3f}, Vec3{0.5f}, kBlue).Build()));
  }

  // One turn more than there are portraits brings back the first, after more of them have been
  // shown than the atlas can hold.
  for (size_t turn = 0; turn <= portraits.size(); ++turn) {
    const size_t i = turn % portraits.size();
    const host::Image image = Paint([&](DrawList& list) { list.DrawPicture(kSquare, portraits[i]); });
    ASSERT_THAT(image.At({100, 100}), IsColorNear(faceOf(i), kExact)) << turn;
    ASSERT_THAT(image.At({10, 10}), IsColorNear(kBlack, kExact));
  }
}

TEST_F(OverlayDrawing, FollowsTheScreensSizeEvenToZero) {
  for (const Vec2 size : {Vec2{0, 0}, Vec2{1, 1}, Vec2{300, 0}, Vec2{320, 100}}) {
    CurrentDevice().screenSize = size;
    // Sizes without any area must be drawn without failing, and must not keep the screen from
    // taking the next size.
    screen.Draw();
  }
  EXPECT_EQ(screen.Capture().width, 320);
}

TEST(Screen, SmoothsTheEdgesOfModelsOnAGraphicsCard) {
  const support::TestEngine engine;
  CurrentDevice().screenSize = kSquare.max;
  CreateObject("Camera", {0, 0, -10}).Add<Camera>();
  CreateObject("Boxes").Add<MeshRenderer>(ModelBuilder()
                                              .Add(Block{.size = Vec3{3}, .turn = {0, 0, 20}, .glow = 1})
                                              .Add(Block{.size = {30, 30, 1}, .color = kBlack})
                                              .Build());
  const auto hasGreys = [](host::Screen::Power power) {
    // The red channel is enough, as the colours here have no hue of their own.
    const auto isGrey = [](const PackedColor& pixel) { return pixel[0] > 0 && pixel[0] < 255; };
    return std::ranges::any_of(support::TestScreen(power).Capture().pixels, isGrey);
  };

  EXPECT_TRUE(hasGreys(host::Screen::Power::Hardware));
  EXPECT_FALSE(hasGreys(host::Screen::Power::Software));
}

}  // namespace
}  // namespace engine
