#include "host/drawing/shadow_canvas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <random>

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

/// What a texel holds after the given triangles, worked out texel by texel from the rules: its centre inside a front,
/// or on an edge that bounds the triangle on the left or from below where it is level; the nearest depth kept.
std::vector<float> Expected(int size, std::span<const Corner> corners, std::span<const uint32_t> triangles) {
  std::vector<float> depths(static_cast<size_t>(size) * size, 1.0f);
  for (size_t i = 0; i + 3 <= triangles.size(); i += 3) {
    // Anticlockwise, as the fronts are clockwise.
    const std::array<Corner, 3> t{corners[triangles[i]], corners[triangles[i + 2]], corners[triangles[i + 1]]};
    const double turn = double(t[1].x - t[0].x) * (t[2].y - t[0].y) - double(t[2].x - t[0].x) * (t[1].y - t[0].y);
    if (turn <= 0) continue;
    for (int y = 0; y < size; ++y) {
      for (int x = 0; x < size; ++x) {
        const int64_t px = int64_t{x} * 256;
        const int64_t py = int64_t{y} * 256;
        std::array<double, 3> weights{};
        bool inside = true;
        for (size_t k = 0; k < 3; ++k) {
          const Corner& from = t[k];
          const Corner& to = t[(k + 1) % 3];
          const int64_t dx = to.x - from.x;
          const int64_t dy = to.y - from.y;
          const int64_t value = dx * (py - from.y) - dy * (px - from.x);
          inside = inside && (value > 0 || (value == 0 && (dy < 0 || (dy == 0 && dx > 0))));
          weights[(k + 2) % 3] = static_cast<double>(value) / turn;
        }
        if (!inside) continue;
        const double z = weights[0] * t[0].z + weights[1] * t[1].z + weights[2] * t[2].z;
        float& depth = depths[static_cast<size_t>(y) * size + x];
        depth = std::min(depth, static_cast<float>(z));
      }
    }
  }
  return depths;
}

TEST(ShadowCanvas, CoversAsTheRulesSayWhateverTheTrianglesShape) {
  // Pairs of fronts that overlap: small ones, slivers a texel or two across and long, wide ones, and ones reaching
  // past the map's edges.
  constexpr int kSize = 40;
  std::mt19937 random(17);
  const auto place = [&](float from, float to) { return std::uniform_real_distribution<float>(from, to)(random); };
  bool onCentres = false;
  const auto triangle = [&](int shape) -> std::array<Corner, 3> {
    const float x = place(-4, kSize + 4);
    const float y = place(-4, kSize + 4);
    const float reach = shape == 0 ? 6.0f : 30.0f;
    const float thin = shape == 1 ? place(0.2f, 3) : reach;
    const float angle = place(0, 6.283f);
    const engine::Vec2 along{std::cos(angle), std::sin(angle)};
    const engine::Vec2 aside{-along.y, along.x};
    const engine::Vec2 a{x, y};
    const engine::Vec2 b = a + along * place(1, reach);
    const engine::Vec2 c = a + along * place(0, reach) + aside * place(0.1f, thin) * (shape == 3 ? -1.0f : 1.0f);
    // Every other pair has its corners on texel centres and halfway between them, so that edges run through centres.
    const auto corner = [&](engine::Vec2 at) {
      if (onCentres) at = glm::round(at * 2.0f + 0.5f) * 0.5f - 0.5f;
      return At(at.x, at.y, place(0.1f, 0.9f));
    };
    return {corner(a), corner(b), corner(c)};
  };
  ShadowCanvas canvas(kSize);
  for (int round = 0; round < 400; ++round) {
    onCentres = round % 2 == 1;
    std::vector<Corner> corners;
    for (int shape : {round / 2 % 4, (round / 2 + 1) % 4}) {
      const auto t = triangle(shape);
      corners.insert(corners.end(), t.begin(), t.end());
    }
    // Whichever way each turns: the backs must be left out.
    const std::vector<uint32_t> triangles{0, 1, 2, 3, 5, 4};
    canvas.Draw(corners, triangles);
    const std::vector<float> expected = Expected(kSize, corners, triangles);
    for (size_t texel = 0; texel < expected.size(); ++texel) {
      const uint16_t drawn = canvas.Texels()[texel];
      ASSERT_EQ(drawn != kFar, expected[texel] < 1) << "round " << round << ", texel " << texel;
      if (drawn != kFar) {
        ASSERT_NEAR(static_cast<float>(drawn) / kFar, expected[texel], 2e-4f) << "round " << round;
      }
    }
  }
}

}  // namespace
}  // namespace host
