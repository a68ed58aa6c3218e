#include "host/drawing/shadow_canvas.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace host {
namespace {

using Corner = ShadowCanvas::Corner;

constexpr uint16_t kFar = 0xffff;

Corner At(float x, float y, float z) { return ShadowCanvas::Snap({x, y, z}); }

size_t Covered(const ShadowCanvas& canvas) {
  return static_cast<size_t>(std::ranges::count_if(canvas.Texels(), [](uint16_t depth) { return depth != kFar; }));
}

TEST(ShadowCanvas, CoversTheTexelsWhoseCentresLieInsideAFront) {
  ShadowCanvas canvas(8);
  // A square from texel corner (2, 2) to (6, 6), in two clockwise triangles that share a diagonal.
  const Corner square[] = {At(2, 2, 0.5f), At(2, 6, 0.5f), At(6, 6, 0.5f), At(6, 2, 0.5f)};
  const uint32_t both[] = {0, 1, 2, 0, 2, 3};
  canvas.Draw(square, both);
  EXPECT_EQ(Covered(canvas), 16u) << "no gap along the diagonal, nothing outside the square";
  EXPECT_EQ(canvas.Texels()[2 * 8 + 2], static_cast<uint16_t>(0.5f * kFar + 0.5f));
  EXPECT_EQ(canvas.Texels()[1 * 8 + 2], kFar) << "the row below the square";

  const uint32_t back[] = {0, 2, 1};
  canvas.Draw(square, back);
  EXPECT_EQ(Covered(canvas), 0u) << "anticlockwise, it turns its back; and the map starts clear";
}

TEST(ShadowCanvas, KeepsTheNearestDepthAndCutsAwayWhatLiesPastTheFarPlane) {
  ShadowCanvas canvas(8);
  // Over the lower left half of the map, a triangle that slopes from 0.2 deep on the left to 1.6 on the right;
  // over its lower left corner, a level one 0.3 deep.
  const Corner corners[] = {At(0, 0, 0.2f), At(0, 8, 0.2f), At(8, 0, 1.6f),
                            At(0, 0, 0.3f), At(0, 4, 0.3f), At(4, 0, 0.3f)};
  const uint32_t triangles[] = {0, 1, 2, 3, 4, 5};
  canvas.Draw(corners, triangles);
  const auto depth = [&](int x, int y) { return static_cast<float>(canvas.Texels()[y * 8 + x]) / kFar; };
  EXPECT_NEAR(depth(0, 0), 0.2f + 1.4f * 0.5f / 8, 1e-4f) << "the slope is nearer here";
  EXPECT_NEAR(depth(2, 0), 0.3f, 1e-4f) << "the level one is nearer here";
  EXPECT_NEAR(depth(4, 0), 0.2f + 1.4f * 4.5f / 8, 1e-4f) << "only the slope reaches here";
  EXPECT_EQ(canvas.Texels()[6], kFar) << "the slope lies past the far plane here";
  EXPECT_EQ(canvas.Texels()[7 * 8 + 1], kFar) << "nothing reaches the top left";
}

}  // namespace
}  // namespace host
