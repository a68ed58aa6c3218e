/*
 * Builds the sky as one mesh of coloured vertices: a dome, then stars if there is any starlight,
 * then the clouds. Each piece appends its vertices and at once has JoinGrid index those at the end
 * of the mesh, so no others may come in between. BuildSky closes a slot after each piece. The
 * random numbers start from fixed seeds, so the same environment yields the same sky.
 */
#include "engine/graphics/sky.h"

#include "engine/core/random.h"

namespace engine {
namespace {

/// Degrees above the horizon.
constexpr float kDomeRings[] = {0.5f, 3, 7, 12, 19, 28, 42, 62, 90};
constexpr uint32_t kDomeColumns = 25;
constexpr uint32_t kCloudColumns = 48;
constexpr int kPuffsPerCloud = 5;
constexpr uint64_t kCloudSeed = 11;
constexpr uint64_t kStarSeed = 5;
constexpr float kCloudRim = 0.16f;  ///< Degrees over which a cloud's edge fades.

Vec3 Direction(float yaw, float elevation) { return EulerRotation({-elevation, yaw, 0}) * kForward; }

// The blue grows with height: none at the lowest ring or below it, about 63% at 15.5 degrees and
// nearly all at 90. Towards the sun, haze takes away up to 45% of it, and the sixth power keeps
// that loss close to the sun.
Color SkyColor(const Environment& environment, float yaw, float elevation) {
  constexpr float kFalloff = 15;
  constexpr float kHaze = 0.45f;
  const float blue = 1 - std::exp(-std::max(elevation - kDomeRings[0], 0.0f) / kFalloff);
  const float sunward = std::max(glm::dot(Direction(yaw, elevation), Normalized(environment.towardsSun)), 0.0f);
  return Lerp(environment.horizon, environment.zenith, blue * (1 - kHaze * std::pow(sunward, 6.0f)));
}

/// Joins the last `columns` times `rows` vertices, which run upwards column by column from left to right.
void JoinGrid(Mesh& mesh, uint32_t columns, uint32_t rows) {
  const uint32_t first = static_cast<uint32_t>(mesh.vertices.size()) - columns * rows;
  for (uint32_t column = 0; column + 1 < columns; ++column) {
    for (uint32_t row = 0; row + 1 < rows; ++row) {
      const uint32_t here = first + column * rows + row;
      mesh.indices.insert(mesh.indices.end(), {here, here + 1, here + rows + 1, here, here + rows + 1, here + rows});
    }
  }
}

void AddDome(Mesh& mesh, const Environment& environment) {
  for (uint32_t column = 0; column < kDomeColumns; ++column) {
    // The last column, at 360 degrees, repeats the first and so closes the ring: 25 columns make
    // 24 steps of 15 degrees.
    const float yaw = 360.0f * static_cast<float>(column) / (kDomeColumns - 1);
    for (const float elevation : kDomeRings) {
      mesh.vertices.push_back(
          {.position = Direction(yaw, elevation), .color = Pack(SkyColor(environment, yaw, elevation))});
    }
  }
  JoinGrid(mesh, kDomeColumns, std::size(kDomeRings));
}

/// Each is a small diamond; the low ones are dimmed by the haze.
void AddStars(Mesh& mesh, float starlight) {
  constexpr int kCount = 260;
  constexpr float kHazeTop = 9;
  RandomNumbers random(kStarSeed);
  for (int i = 0; i < kCount; ++i) {
    const float yaw = random.Float(0, 360);
    const float elevation = 2 + 45 * random.Float() * random.Float();
    const float radius = random.Float(0.1f, 0.28f);
    const PackedColor color = Pack(kWhite.WithAlpha(starlight * InverseLerp(0, kHazeTop, elevation)));
    // The corners run bottom, left, right, top, which JoinGrid takes as two columns of two and
    // joins into a diamond.
    for (const Vec2 corner : {Vec2{0, -radius}, Vec2{-radius, 0}, Vec2{radius, 0}, Vec2{0, radius}}) {
      mesh.vertices.push_back({.position = Direction(yaw + corner.x, elevation + corner.y), .color = color});
    }
    JoinGrid(mesh, 2, 2);
  }
}

/// A flat base under a row of round puffs. Lengths are degrees.
class Cloud {
 public:
  Cloud(float yaw, RandomNumbers& random) : yaw_(yaw), base_(random.Float(2.5f, 15)) {
    halfWidth_ = random.Float(3, 4.5f) + base_ * 0.28f;
    for (int i = 0; i < kPuffsPerCloud; ++i) {
      const float side = 2.0f * static_cast<float>(i) / (kPuffsPerCloud - 1) - 1;
      const bool end = i == 0 || i == kPuffsPerCloud - 1;
      // An end puff is centred its own radius inside the edge: with a half width of 5 it has
      // radius 1 and centre 4, so the outline meets the base just at 5.
      const float radius = halfWidth_ * (end ? 0.2f : random.Float(0.26f, 0.5f) * (1 - 0.3f * std::abs(side)));
      puffs_.push_back({side * (halfWidth_ - radius), radius});
    }
  }

  void AddTo(Mesh& mesh, const Environment& environment) const {
    const Color sky = SkyColor(environment, yaw_, base_);
    const Color belly = Lerp(sky, environment.cloudColor, 0.62f);
    for (uint32_t column = 0; column < kCloudColumns; ++column) {
      const float x = halfWidth_ * (2.0f * static_cast<float>(column) / (kCloudColumns - 1) - 1);
      const float height = HeightAt(x);
      const Color top = Lerp(belly, environment.cloudColor, height / (0.3f * halfWidth_));
      // The rims keep the colour next to them and lose only their alpha, so the fade brings in no
      // other tint. The number of rows must match the 4 given to JoinGrid.
      const std::pair<float, Color> rows[] = {
          {-kCloudRim, belly.WithAlpha(0)}, {0, belly}, {height, top}, {height + kCloudRim, top.WithAlpha(0)}};
      for (const auto& [y, color] : rows) {
        mesh.vertices.push_back({.position = Direction(yaw_ + x, base_ + y), .color = Pack(color)});
      }
    }
    JoinGrid(mesh, kCloudColumns, 4);
  }

 private:
  struct Puff {
    float x;
    float radius;
  };

  // Takes the highest of the circles, whose centres lie on the base. Starting from 0 gives the
  // bare base where no puff reaches, and keeps the root from a negative number.
  float HeightAt(float x) const {
    float squared = 0;
    for (const Puff& puff : puffs_)
      squared = std::max(squared, puff.radius * puff.radius - (x - puff.x) * (x - puff.x));
    return std::sqrt(squared);
  }

  float yaw_;
  float base_;
  float halfWidth_;
  std::vector<Puff> puffs_;
};

}  // namespace

Mesh BuildSky(const Environment& environment) {
  Mesh mesh;
  const auto endSlot = [&mesh] {
    const uint32_t first = mesh.slots.empty() ? 0 : mesh.slots.back().firstIndex + mesh.slots.back().indexCount;
    mesh.slots.push_back({first, static_cast<uint32_t>(mesh.indices.size()) - first});
  };
  AddDome(mesh, environment);
  endSlot();

  if (environment.starlight > 0) {
    AddStars(mesh, environment.starlight);
    endSlot();
  }
  RandomNumbers random(kCloudSeed);
  for (int i = 0; i < environment.clouds; ++i) {
    // A cloud strays by at most 0.4 of its share, which keeps the yaws rising: of 4 clouds, number
    // 1 lies between 90 and 126 degrees, and number 2 starts from 180.
    const float yaw = 360 * (static_cast<float>(i) + random.Float(0, 0.4f)) / static_cast<float>(environment.clouds);
    Cloud(yaw, random).AddTo(mesh, environment);
    endSlot();
  }
  return mesh;
}

}  // namespace engine
