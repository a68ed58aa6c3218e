#include "engine/graphics/meshing.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/graphics/block_shapes.h"

namespace engine {
namespace {

/// How much darker the foot of a block is than its top: sets blocks of one colour apart from each other.
constexpr float kFootShade = 0.12f;
/// Light shines through water, so its underside is not as dark as a block's.
constexpr float kWaterGlow = 0.7f;

int SidesOf(const Block& block) {
  constexpr float kSmall = 0.22f;
  constexpr float kMedium = 0.7f;
  constexpr float kLarge = 3;
  const float girth = std::max({block.size.x, block.size.z, block.shape == BlockShape::Sphere ? block.size.y : 0});
  if (girth <= kSmall) return 6;
  if (girth <= kMedium) return 8;
  return girth <= kLarge ? 12 : 16;
}

uint8_t BoneNumber(const Model& model, const std::string& bone) {
  const auto found = std::ranges::find(model.Bones(), bone);
  return found == model.Bones().end() ? 0 : static_cast<uint8_t>(found - model.Bones().begin() + 1);
}

Vec2 PlanarUv(const Vec3& position, const Vec3& normal) {
  const Vec3 facing = glm::abs(normal);
  if (facing.y >= 0.5f) return {position.x, position.z};
  return {facing.x > facing.z ? position.z : position.x, position.y};
}

/// Winds the triangle so that it faces the way its normals point.
void AddTriangle(Mesh& mesh, uint32_t a, uint32_t b, uint32_t c) {
  const std::vector<MeshVertex>& vertices = mesh.vertices;
  const Vec3 facing =
      glm::cross(vertices[b].position - vertices[a].position, vertices[c].position - vertices[a].position);
  if (glm::dot(facing, vertices[a].normal + vertices[b].normal + vertices[c].normal) < 0) std::swap(b, c);
  mesh.indices.insert(mesh.indices.end(), {a, b, c});
}

/// A block of the same mesh and slot, on the same bone. Every shape is drawn as a closed convex solid, so a face whose
/// front lies inside one can only be seen from inside it, and is left out.
class Cover {
 public:
  Cover(const Block& block, uint8_t bone)
      : block_(&block),
        round_(block.shape == BlockShape::Sphere || block.shape == BlockShape::Cylinder ||
               block.shape == BlockShape::Cone),
        bone_(bone) {
    const Mesh shape = UnitShape(block.shape, SidesOf(block));
    const Quat rotation = EulerRotation(block.turn);
    std::vector<Vec3> corners;
    corners.reserve(shape.vertices.size());
    for (const MeshVertex& unit : shape.vertices) corners.push_back(block.at + rotation * (unit.position * block.size));
    bounds_ = {corners.front(), corners.front()};
    for (const Vec3& corner : corners) bounds_ = bounds_.Merged({corner, corner});
    // A plane for each flat side, facing out. Stretching and turning keep the way a triangle winds, so which way is
    // out can be read off the unit shape, as it is for drawing.
    for (size_t i = 0; i < shape.indices.size(); i += 3) {
      const auto unit = [&](size_t n) -> const MeshVertex& { return shape.vertices[shape.indices[i + n]]; };
      const Vec3 wound = glm::cross(unit(1).position - unit(0).position, unit(2).position - unit(0).position);
      const bool outwards = glm::dot(wound, unit(0).normal + unit(1).normal + unit(2).normal) >= 0;
      const Vec3& a = corners[shape.indices[i]];
      const Vec3& b = corners[shape.indices[i + (outwards ? 1 : 2)]];
      const Vec3& c = corners[shape.indices[i + (outwards ? 2 : 1)]];
      const Vec3 facing = glm::cross(b - a, c - a);
      if (!(glm::length(facing) > 0)) continue;
      const Vec3 normal = glm::normalize(facing);
      const Vec4 plane{normal, glm::dot(normal, a)};
      const auto same = [&](const Vec4& other) {
        return glm::all(glm::lessThan(glm::abs(other - plane), Vec4{kSame}));
      };
      if (std::ranges::none_of(planes_, same)) planes_.push_back(plane);
    }
  }

  bool Hides(const Block& block, uint8_t bone, const std::array<const MeshVertex*, 3>& corners) const {
    if (&block == block_ || bone != bone_) return false;
    Vec3 middle{0};
    Vec3 facing{0};
    for (const MeshVertex* corner : corners) {
      if (!Holds(corner->position, kReach)) return false;
      middle += corner->position / 3.0f;
      facing += corner->normal;
    }
    if (!Holds(middle + kAhead * Normalized(facing), -kReach)) return false;
    // A round side meets the eye at a glancing angle all along its outline. There, a face laid against one of the
    // block's flat sides, as where two blocks meet end to end, lies at almost the depth of the side in front of it
    // and may win a pixel of the outline, so it stays. A flat side glances only at its edges.
    return !(round_ && Against(corners));
  }

 private:
  static constexpr float kReach = 1e-4f;  ///< Of a corner past the block.
  static constexpr float kAhead = 1e-3f;  ///< The point in front of the face, which must lie well inside.
  static constexpr float kSame = 1e-5f;   ///< Sides closer than this are one.

  bool Holds(const Vec3& point, float margin) const {
    // Most faces lie well away from the block, and its box tells them apart quickly.
    if (glm::any(glm::lessThan(point, bounds_.min - margin)) || glm::any(glm::greaterThan(point, bounds_.max + margin)))
      return false;
    return std::ranges::all_of(planes_, [&](const Vec4& plane) { return Beyond(plane, point) <= margin; });
  }

  bool Against(const std::array<const MeshVertex*, 3>& corners) const {
    return std::ranges::any_of(planes_, [&](const Vec4& plane) {
      return std::ranges::all_of(
          corners, [&](const MeshVertex* corner) { return std::abs(Beyond(plane, corner->position)) <= kReach; });
    });
  }

  static float Beyond(const Vec4& plane, const Vec3& point) { return glm::dot(Vec3(plane), point) - plane.w; }

  const Block* block_;
  Bounds bounds_;
  std::vector<Vec4> planes_;  ///< The unit normal of each side, and its distance from the origin.
  bool round_;
  uint8_t bone_;
};

void AddBlock(Mesh& mesh, const Block& block, uint8_t bone, const std::vector<Cover>& covers) {
  const Mesh shape = UnitShape(block.shape, SidesOf(block));
  const Quat rotation = EulerRotation(block.turn);
  const float height = BoundsOf(block).Size().y;
  const auto first = static_cast<uint32_t>(mesh.vertices.size());
  for (const MeshVertex& unit : shape.vertices) {
    const Vec3 offset = rotation * (unit.position * block.size);
    const Vec3 normal = glm::normalize(rotation * (unit.normal / block.size));
    const float depth = (0.5f - offset.y / height) * (1 - std::max(normal.y, 0.0f));
    const float shade = 1 - kFootShade * depth * (1 - block.glow);
    mesh.vertices.push_back({.position = block.at + offset,
                             .normal = normal,
                             .uv = PlanarUv(block.at + offset, normal),
                             .color = Pack(block.color.Shaded(shade)),
                             .glow = PackUnit(block.glow),
                             .bone = bone});
  }
  for (size_t i = 0; i < shape.indices.size(); i += 3) {
    const uint32_t a = first + shape.indices[i];
    const uint32_t b = first + shape.indices[i + 1];
    const uint32_t c = first + shape.indices[i + 2];
    const std::array<const MeshVertex*, 3> corners{&mesh.vertices[a], &mesh.vertices[b], &mesh.vertices[c]};
    if (std::ranges::none_of(covers, [&](const Cover& cover) { return cover.Hides(block, bone, corners); }))
      AddTriangle(mesh, a, b, c);
  }
}

Vec3 NormalAt(const std::vector<Sheet::Point>& profile, size_t index) {
  const Sheet::Point& before = profile[index == 0 ? 0 : index - 1];
  const Sheet::Point& after = profile[std::min(index + 1, profile.size() - 1)];
  return glm::normalize(Vec3{0, after.z - before.z, before.y - after.y});
}

void AddSheet(Mesh& mesh, const Sheet& sheet) {
  const auto first = static_cast<uint32_t>(mesh.vertices.size());
  const auto stride = static_cast<uint32_t>(sheet.columns + 1);
  float travelled = sheet.at.z + sheet.profile.front().z;
  for (uint32_t row = 0; row < sheet.profile.size(); ++row) {
    const Sheet::Point& point = sheet.profile[row];
    if (row > 0) travelled += std::hypot(point.z - sheet.profile[row - 1].z, point.y - sheet.profile[row - 1].y);
    for (uint32_t column = 0; column < stride; ++column) {
      const float x = sheet.width * (static_cast<float>(column) / static_cast<float>(sheet.columns) - 0.5f);
      mesh.vertices.push_back({.position = sheet.at + Vec3{x, point.y, point.z},
                               .normal = NormalAt(sheet.profile, row),
                               .uv = {sheet.at.x + x, travelled},
                               .color = Pack(point.color),
                               .glow = PackUnit(kWaterGlow),
                               .foam = PackUnit(point.foam),
                               .sway = PackUnit(point.sway)});
      if (row == 0 || column == 0) continue;
      const uint32_t here = first + row * stride + column;
      mesh.indices.insert(mesh.indices.end(),
                          {here - stride - 1, here - 1, here, here - stride - 1, here, here - stride});
    }
  }
}

}  // namespace

Mesh BuildMesh(const Model& model) {
  Mesh mesh;
  for (int slot = 0; slot < static_cast<int>(model.Materials().size()); ++slot) {
    const auto firstIndex = static_cast<uint32_t>(mesh.indices.size());
    // Through a translucent slot, what lies inside shows; water moves its corners.
    std::vector<Cover> covers;
    const Material& material = *model.Materials()[slot];
    const bool opaque = material.color.a >= 1 && material.shader != Shader::Water;
    for (const Block& block : model.Blocks()) {
      if (opaque && block.slot == slot) covers.emplace_back(block, BoneNumber(model, block.bone));
    }
    for (const Block& block : model.Blocks()) {
      if (block.slot == slot) AddBlock(mesh, block, BoneNumber(model, block.bone), covers);
    }
    for (const Sheet& sheet : model.Sheets()) {
      if (sheet.slot == slot) AddSheet(mesh, sheet);
    }
    mesh.slots.push_back({firstIndex, static_cast<uint32_t>(mesh.indices.size()) - firstIndex});
  }
  return mesh;
}

}  // namespace engine
