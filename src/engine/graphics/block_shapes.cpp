/*
 * Builds meshes for the basic shapes, each within a cube of side 1 centred on the origin, so that
 * a block's size can scale them directly. `UnitShape` starts an empty mesh and the helpers append
 * to it. Flat parts go through `AddFace`, round walls through `AddTurned`, which joins a stack of
 * rings.
 */
#include "engine/graphics/block_shapes.h"

#include <cmath>

namespace engine {
namespace {

constexpr float kHalf = 0.5f;

// Splits the face into a fan from its first corner: four corners give (0, 1, 2) and (0, 2, 3).
// This needs a convex face with its corners in order round the edge. Each face has its own
// vertices, so its shading stays flat.
void AddFace(Mesh& mesh, const Vec3& normal, const std::vector<Vec3>& corners) {
  const auto first = static_cast<uint32_t>(mesh.vertices.size());
  for (const Vec3& corner : corners) mesh.vertices.push_back({.position = corner, .normal = normal});
  for (uint32_t i = 2; i < corners.size(); ++i) {
    mesh.indices.insert(mesh.indices.end(), {first, first + i - 1, first + i});
  }
}

void AddCubeFace(Mesh& mesh, const Vec3& normal) {
  const Vec3 centre = normal * kHalf;
  // Shifting the components of an axis vector yields the other two axes: (0.5, 0, 0) gives (0, 0,
  // 0.5) and (0, 0.5, 0). It works only for normals along an axis.
  const Vec3 across{centre.y, centre.z, centre.x};
  const Vec3 along{centre.z, centre.x, centre.y};
  AddFace(mesh, normal,
          {centre - across - along, centre - across + along, centre + across + along, centre + across - along});
}

void AddBox(Mesh& mesh) {
  for (const Vec3& axis : {Vec3{1, 0, 0}, Vec3{0, 1, 0}, Vec3{0, 0, 1}}) {
    AddCubeFace(mesh, axis);
    AddCubeFace(mesh, -axis);
  }
}

void AddWedge(Mesh& mesh) {
  AddCubeFace(mesh, {0, -1, 0});
  AddCubeFace(mesh, {0, 0, 1});
  // The slope runs from the bottom edge at -z to the top edge at +z, so the wedge needs no face at
  // -z.
  AddFace(mesh, glm::normalize(Vec3{0, 1, -1}),
          {{-kHalf, -kHalf, -kHalf}, {-kHalf, kHalf, kHalf}, {kHalf, kHalf, kHalf}, {kHalf, -kHalf, -kHalf}});
  for (const float x : {-kHalf, kHalf}) {
    AddFace(mesh, {x / kHalf, 0, 0}, {{x, -kHalf, -kHalf}, {x, kHalf, kHalf}, {x, -kHalf, kHalf}});
  }
}

Vec3 Outwards(int side, int sides) {
  const float angle = 2 * kPi * static_cast<float>(side) / static_cast<float>(sides);
  return {std::sin(angle), 0, std::cos(angle)};
}

/// One circle of a turned shape. The normal is (outwards, up).
struct Ring {
  float radius;
  float y;
  Vec2 normal;
};

void AddTurned(Mesh& mesh, const std::vector<Ring>& rings, int sides) {
  const auto first = static_cast<uint32_t>(mesh.vertices.size());
  for (const Ring& ring : rings) {
    for (int side = 0; side < sides; ++side) {
      const Vec3 outwards = Outwards(side, sides);
      mesh.vertices.push_back({.position = outwards * ring.radius + Vec3{0, ring.y, 0},
                               .normal = outwards * ring.normal.x + Vec3{0, ring.normal.y, 0}});
    }
  }
  const auto count = static_cast<uint32_t>(sides);
  for (uint32_t ring = 0; ring + 1 < rings.size(); ++ring) {
    for (uint32_t side = 0; side < count; ++side) {
      const uint32_t here = first + ring * count + side;
      // The remainder joins the last side back to side 0 of the same ring.
      const uint32_t next = first + ring * count + (side + 1) % count;
      // Each triangle has one edge on one ring. Where that ring has shrunk to a point the triangle
      // would have no area, so it is left out.
      if (rings[ring].radius > 0) mesh.indices.insert(mesh.indices.end(), {here, next, here + count});
      if (rings[ring + 1].radius > 0) mesh.indices.insert(mesh.indices.end(), {next, next + count, here + count});
    }
  }
}

void AddCap(Mesh& mesh, float y, int sides) {
  std::vector<Vec3> corners(sides);
  for (int side = 0; side < sides; ++side) corners[side] = Outwards(side, sides) * kHalf + Vec3{0, y, 0};
  // `y` is half a unit up or down, so the division gives a normal of 1 or -1.
  AddFace(mesh, {0, y / kHalf, 0}, corners);
}

void AddSphere(Mesh& mesh, int sides) {
  // With 8 sides there are 5 bands and so 6 rings, the first and last being the poles.
  const int bands = sides / 2 + 1;
  std::vector<Ring> rings;
  for (int band = 0; band <= bands; ++band) {
    const float angle = kPi * static_cast<float>(band) / static_cast<float>(bands);
    // The sine of a rounded pi is not exactly 0, and `AddTurned` tests the radius against 0, so
    // the poles are set outright.
    const bool pole = band == 0 || band == bands;
    const Vec2 normal{pole ? 0 : std::sin(angle), -std::cos(angle)};
    rings.push_back({normal.x * kHalf, normal.y * kHalf, normal});
  }
  AddTurned(mesh, rings, sides);
}

}  // namespace

Mesh UnitShape(BlockShape shape, int sides) {
  Mesh mesh;
  switch (shape) {
    case BlockShape::Box:
      AddBox(mesh);
      break;
    case BlockShape::Wedge:
      AddWedge(mesh);
      break;
    case BlockShape::Sphere:
      AddSphere(mesh, sides);
      break;
    case BlockShape::Cylinder:
      // The caps add their own rim vertices, since wall normals point outwards and cap normals up
      // or down; sharing them would blur the edge.
      AddTurned(mesh, {{kHalf, -kHalf, {1, 0}}, {kHalf, kHalf, {1, 0}}}, sides);
      AddCap(mesh, -kHalf, sides);
      AddCap(mesh, kHalf, sides);
      break;
    case BlockShape::Cone: {
      // The radius shrinks by 0.5 over a height of 1, so the wall runs along (-0.5, 1) and (1,
      // 0.5) stands square to it, about (0.89, 0.45) at unit length.
      const Vec2 normal = glm::normalize(Vec2{1, kHalf});
      AddTurned(mesh, {{kHalf, -kHalf, normal}, {0, kHalf, normal}}, sides);
      AddCap(mesh, -kHalf, sides);
      break;
    }
  }
  return mesh;
}

}  // namespace engine
