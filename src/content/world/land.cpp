/*
 * Gathers a piece of land in three mesh builders, for ground, props and litter, and turns them
 * into scene objects in `Finish`, which therefore comes after everything else. Fences, the lawn
 * and motes are added to the object at once. All variety comes from one seeded generator, so the
 * order of calls is part of the result: one more draw anywhere changes whatever is placed after
 * it. Corners are given as x and z, in either order.
 */
#include "content/world/land.h"

#include "art/materials/skinned_uv_scaler.h"
#include "art/performance/distance_culling.h"
#include "content/palette.h"
#include "content/world/effects.h"
#include "content/world/scenery.h"

namespace content {
namespace {

using engine::Vec2;
using engine::Vec3;

constexpr float kTileContrast = 0.028f;
constexpr float kTile = 3;
constexpr float kPropSpacing = 10;
constexpr float kPropDrawDistance = 205;
constexpr float kPropWash = 0.15f;  ///< How much of the ground's colour the props take on.
// Props and litter are drawn in squares of these sides. Each square of props is tinted on its own, which costs a little
// in every frame.
constexpr float kPropSquare = 64;
constexpr float kLitterSquare = 32;

// Things that lie flat on the ground each have a height of their own, so that they do not flicker where they overlap.
constexpr float kPatchHeight = 0.02f;
constexpr float kPathHeight = 0.05f;
constexpr float kFlagstone = 2.4f;
constexpr float kPathSwing = 3;
// The path takes a full swing to both sides about every 88 units, 2 pi times this.
constexpr float kPathBendLength = 14;

// Square units of ground for each.
constexpr float kGroundForAPatch = 260;
constexpr float kGroundForLitter = 75;
constexpr float kLitterDrawDistance = 55;
constexpr float kLargestLitter = 1.9f;  ///< At the edges, where few run.
constexpr float kMoteStretch = 30;
constexpr float kMoteDrawDistance = 25;
constexpr float kMoteCullDistance = 100;  ///< From their middle, with room for a run between two checks.

struct Terrace {
  float setBack;  ///< Of its front from the bank.
  float depth;
  float overlap;  ///< With its neighbours. It differs, so that no two rock faces lie in one plane.
  Vec2 height;
  Vec2 landmarkScale;
};
// The lower row covers 0 to 14 behind the bank and the higher one 12 to 32, so the second rises
// out of the back of the first.
constexpr Terrace kTerraces[] = {{0, 14, 0.2f, {3, 6}, {1.3f, 1.8f}}, {12, 20, 0.5f, {8, 13}, {1.8f, 2.6f}}};
constexpr float kHillLength = 19;
constexpr float kTurfThickness = 0.9f;
constexpr float kTurfOverhang = 0.8f;

constexpr float kSeaLevel = -3;
constexpr float kSeaSize = 1400;
constexpr engine::Color kSeaColor = engine::Color::FromHex(0x22b0e8);

// Sorts the corners on each axis. Callers need this, as the course hands over its ground with the
// greater z first.
engine::Bounds Between(Vec2 corner, Vec2 opposite, float bottom, float top) {
  const Vec2 low = glm::min(corner, opposite);
  const Vec2 high = glm::max(corner, opposite);
  return {{low.x, bottom, low.y}, {high.x, top, high.y}};
}

engine::SharedMaterial GroundMaterial() {
  return engine::MakeMaterial({.name = "Ground", .tiles = kTileContrast, .uvScale = Vec2(1 / kTile)});
}

}  // namespace

Land::Land(std::string name, const Look& look, uint64_t seed)
    : object_(engine::CreateObject(std::move(name))), look_(look), random_(seed) {
  ground.SetMaterial(0, GroundMaterial());
}

void Land::AddGround(Vec2 corner, Vec2 opposite, float height, engine::Color color) {
  const engine::Bounds slab = Between(corner, opposite, kLandBottom, height);
  ground.Add(engine::Block{.at = slab.Centre(), .size = slab.Size(), .color = color, .solid = true});
}

void Land::AddLawn(Vec2 corner, Vec2 opposite) {
  const engine::Bounds slab = Between(corner, opposite, kLandBottom, 0);
  // The collider sits on the land's own object, so scaling the lawn below does not touch it.
  object_.Add<engine::BoxCollider>(slab.Size(), slab.Centre());

  engine::SceneObject& lawn = object_.AddChild("Lawn", slab.Centre());
  lawn.SetLocalScale(slab.Size());
  engine::ModelBuilder cube;
  // A unit cube, which takes its size from the scale of its object. The scaler below keeps the
  // tiles at `kTile` when that scale changes, with u along x and v along z.
  cube.SetMaterial(0, GroundMaterial()).AddBox(engine::kZero, engine::kOne, look_.ground);
  lawn.Add<engine::MeshRenderer>(cube.Build()).castsShadow = false;
  auto& tiles = lawn.Add<art::SkinnedUVScaler>();
  tiles.axisMapping = art::SkinnedUVScaler::AxisMap::U_X__V_Z;
  tiles.uvMultiplier = Vec2(1 / kTile);
}

void Land::AddField(Vec2 corner, Vec2 opposite) {
  // Flat: only the extent in x and z is used by the steps that follow.
  const engine::Bounds area = Between(corner, opposite, 0, 0);
  AddPath(area);
  AddPatches(area);
  AddGround(corner, opposite, 0, look_.ground);
  Strew(area);
  if (!look_.motes.empty()) AddMotes(area);
}

void Land::AddPath(const engine::Bounds& area) {
  // Whole rows, spread evenly: a depth of 30 gives 12 rows, 2.5 apart. Ground shorter than one
  // flagstone gives none, and the division by `rows` is then never reached.
  const int rows = static_cast<int>(area.Size().z / kFlagstone);
  for (int row = 0; row < rows; ++row) {
    const float z = area.min.z + (row + 0.5f) * area.Size().z / rows;
    // The bend follows z itself and not the row, so the path runs on smoothly from one stretch to
    // the next. Odd rows shift by half a stone, as in brickwork.
    const float middle = kPathSwing * std::sin(z / kPathBendLength) + (row % 2) * kFlagstone / 2;
    for (const float side : {-0.5f, 0.5f}) {
      // The stones are centred on y = 0, so twice `kPathHeight` leaves exactly that height above
      // the ground.
      props.Add(engine::Block{.at = {middle + side * kFlagstone, 0, z},
                              .size = {kFlagstone * random_.Float(0.72f, 0.86f), 2 * kPathHeight, kFlagstone * 0.8f},
                              .turn = {0, random_.Float(-7, 7), 0},
                              .color = look_.path.Shaded(random_.Float(0.95f, 1))});
    }
  }
}

// Each is two crossed runs of whole tiles.
void Land::AddPatches(const engine::Bounds& area) {
  const int count = static_cast<int>(area.Size().x * area.Size().z / kGroundForAPatch);
  for (int i = 0; i < count; ++i) {
    const Vec2 somewhere{random_.Float(area.min.x, area.max.x), random_.Float(area.min.z, area.max.z)};
    // Snapped to multiples of `kTile`, so that the edges of a patch fall on those of the ground's
    // tiles.
    const Vec2 middle = glm::round(somewhere / kTile) * kTile;
    for (const Vec2 longer : {Vec2{1, 0}, Vec2{0, 1}}) {
      // Both runs cover the tile just past `middle` in x and z, which is why they always cross. A
      // run is at least two tiles long and one wide.
      const Vec2 low = middle - kTile * (Vec2(random_.Int(0, 2), random_.Int(0, 2)) + longer);
      const Vec2 high = middle + kTile * (Vec2(1) + longer * static_cast<float>(random_.Int(0, 2)));
      const engine::Bounds patch =
          Between(glm::max(low, {area.min.x, area.min.z}), glm::min(high, {area.max.x, area.max.z}), 0, kPatchHeight);
      ground.AddBox(patch.Centre(), patch.Size(), look_.patches);
    }
  }
}

void Land::Strew(const engine::Bounds& area) {
  const int count = static_cast<int>(area.Size().x * area.Size().z / kGroundForLitter);
  const Vec3 reach = area.Size() / 2.0f - kLargestLitter;
  for (int i = 0; i < count; ++i) {
    const float outwards = random_.Float(0.15f, 1);
    // Pieces alternate between right and left, and `outwards` starts at 0.15, which keeps the very
    // middle of the course free. `reach` stops short of the edges by the largest scale.
    const Vec3 at = area.Centre() + reach * Vec3{i % 2 == 0 ? outwards : -outwards, 0, random_.Float(-1, 1)};
    const engine::Model& piece = Pick(look_.litter);
    // Squaring keeps pieces small until near the edge: halfway out the scale is 1.225, at the edge
    // 1.9.
    litter.AddModel(piece, at, random_.Float(0, 360), engine::Lerp(1.0f, kLargestLitter, outwards * outwards));
  }
}

void Land::AddMotes(const engine::Bounds& area) {
  // Rounded up, so even short ground gets one emitter; a depth of 70 gives three, each in the
  // middle of its third.
  const int count = static_cast<int>(std::ceil(area.Size().z / kMoteStretch));
  for (int i = 0; i < count; ++i) {
    const float z = area.min.z + (i + 0.5f) * area.Size().z / count;
    engine::ParticleEffect& motes = AddEffect(object_.AddChild("Motes"), look_.motes);
    motes.Object().SetLocalPosition({0, motes.style.area.y / 2, z});
    motes.playOnEnable = true;
    motes.drawDistance = kMoteDrawDistance;
    motes.Object().Add<art::ParticleCulling>().cullDistance = kMoteCullDistance;
  }
}

void Land::AddBank(Vec2 corner, Vec2 opposite, float facing) {
  AddGround(corner, opposite, kBankHeight, look_.bank);
  AddFence(object_, Between(corner, opposite, kLandBottom, kFenceHeight));

  const engine::Bounds top = Between(corner, opposite, kBankHeight, kBankHeight);
  // Props line up along the longer side, so a bank may run either way.
  const Vec3 along = top.Size().x > top.Size().z ? engine::kRight : engine::kForward;
  const Vec3 across = glm::cross(engine::kUp, along);
  const float length = glm::dot(top.Size(), along);
  const int count = static_cast<int>(length / kPropSpacing);
  for (int i = 0; i < count; ++i) {
    // Each prop keeps to the middle of its own slot, so neighbours are at least 0.6 of a slot
    // apart. With four slots the first lies between -0.425 and -0.325 of the length.
    const float share = (i + random_.Float(0.3f, 0.7f)) / count - 0.5f;
    const float aside = random_.Float(-0.2f, 0.2f) * kBankWidth;
    const engine::Model& prop = Pick(look_.props);
    const float yaw = facing + random_.Float(-35, 35);
    props.AddModel(prop, top.Centre() + along * (share * length) + across * aside, yaw, random_.Float(0.9f, 1.35f));
  }
}

void Land::AddHills(Vec3 from, Vec3 to, Vec3 outwards) {
  // Rounded to the nearest whole number of hills, which are then stretched to fit: a run of 50
  // gets three of about 16.7. A very short run still gets one.
  const int count = std::max(static_cast<int>(std::lround(glm::distance(from, to) / kHillLength)), 1);
  const Vec3 step = (to - from) / static_cast<float>(count);
  for (const Terrace& terrace : kTerraces) {
    for (int i = 0; i < count; ++i) {
      // Moves a hill towards the bank by up to 2, the same as the overlap of the two rows. Even a
      // front hill moved all the way, with its back at 12, still meets one behind it that was not
      // moved.
      const float setBack = terrace.setBack - random_.Float(0, 2);
      const float height = kBankHeight + look_.relief * random_.Float(terrace.height.x, terrace.height.y);
      const Vec3 top = from + step * (i + 0.5f) + outwards * (setBack + terrace.depth / 2) + engine::kUp * height;
      // `abs` turns the sum into a size whichever way the vectors point. This holds only while
      // `step` and `outwards` run along different axes.
      AddHill(top, glm::abs(step + engine::Normalized(step) * terrace.overlap + outwards * terrace.depth));

      const engine::Model& landmark = Pick(look_.landmarks);
      const Vec3 at = top + step * random_.Float(-0.25f, 0.25f) - outwards * (terrace.depth / 6);
      // Faces half towards the course and half back towards `from`, so it shows its front to
      // whoever comes from there.
      const float yaw = engine::YawOf(-outwards - engine::Normalized(step)) + random_.Float(-25, 25);
      props.AddModel(landmark, at, yaw, random_.Float(terrace.landmarkScale.x, terrace.landmarkScale.y));
    }
  }
}

// `top` is the middle of the upper face. The turf hangs from it and juts out 0.4 on each side, and
// the rock fills the rest down to `kLandBottom`, so a higher hill needs no other base.
void Land::AddHill(Vec3 top, Vec3 footprint) {
  const float rock = top.y - kTurfThickness - kLandBottom;
  ground.AddBox(top + engine::kDown * (kTurfThickness / 2),
                footprint + Vec3{kTurfOverhang, kTurfThickness, kTurfOverhang}, look_.bank);
  ground.Add(engine::Block{.at = top + engine::kDown * (kTurfThickness + rock / 2),
                           .size = footprint + engine::kUp * rock,
                           .color = look_.cliffs.Evaluate(random_.Float()),
                           .solid = true});
}

// The list must not be empty. The result is a reference into the look's shared model and no new
// owner.
const engine::Model& Land::Pick(const std::vector<engine::SharedModel>& models) {
  return *models[random_.Index(models.size())];
}

// The props stand so far out that their shadows would hardly be seen.
engine::SceneObject& Land::Finish() {
  // Builds from what has been gathered so far; anything added to the builders afterwards is not
  // shown.
  AddStructure(object_, ground.Build()).castsShadow = false;
  // In squares, so that what lies out of view is skipped; they come into reach together.
  const auto addMesh = [this](const std::string& name, const engine::ModelBuilder& mesh, float square,
                              float drawDistance, std::optional<engine::Color> tint) {
    engine::SceneObject& holder = object_.AddChild(name);
    // The bounds of the whole mesh, moved into world space, serve as the reach of each square.
    const engine::Bounds whole = mesh.Build()->LocalBounds().Transformed(holder.Matrix());
    for (engine::SharedModel& piece : mesh.BuildInSquares(square)) {
      auto& renderer = holder.Add<engine::MeshRenderer>(std::move(piece));
      renderer.drawDistance = drawDistance;
      renderer.reach = whole;
      renderer.castsShadow = false;
      if (tint) Tint(renderer, *tint);
    }
  };
  // Only the props take a tint, 15% of the way from white to the colour of the patches. Litter
  // keeps its own colours.
  addMesh("Props", props, kPropSquare, kPropDrawDistance, engine::Lerp(engine::kWhite, look_.patches, kPropWash));
  addMesh("Litter", litter, kLitterSquare, kLitterDrawDistance, std::nullopt);
  return object_;
}

void AddSea() {
  engine::ModelBuilder sea;
  sea.SetMaterial(0, engine::MakeMaterial({.name = "Sea", .shader = engine::Shader::Water, .uvScale = Vec2(0.3f)}));
  // One flat sheet below the ground's surface, reaching three times as far to the negative side,
  // the way the course runs.
  sea.Add(engine::Sheet{.profile = {{-kSeaSize, kSeaLevel, kSeaColor}, {kSeaSize / 3, kSeaLevel, kSeaColor}},
                        .width = kSeaSize});
  engine::CreateObject("Sea").Add<engine::MeshRenderer>(sea.Build()).castsShadow = false;
}

}  // namespace content
