/*
 * Builds stations out of JSON, piece by piece. The "kind" of a piece picks a function from a
 * table, and that function adds colliders or triggers under the station's root, blocks to the
 * station's model, or both. The model becomes a single mesh on the root after the last piece, so
 * whatever is to be drawn with it must be added before then. Volumes and mesh share the root's
 * space, which keeps what is seen and what is solid together.
 */
#include "content/yard/yard_pieces.h"

#include "character/components/level_triggers.h"
#include "content/layers.h"
#include "content/ui/labels.h"
#include "content/ui/surfaces.h"
#include "content/yard/climbing_pieces.h"
#include "engine/graphics/model_library.h"
#include "engine/graphics/model_renderer.h"
#include "engine/graphics/world_sign.h"

namespace content::yard {
namespace {

using engine::Bounds;
using engine::ColliderRole;
using engine::Color;
using engine::JsonNode;
using engine::SceneObject;
using engine::Vec3;

constexpr float kSpikeSpacing = 0.7f;
constexpr float kSpikeWidth = 0.3f;
constexpr float kSignTextSize = 0.55f;

engine::Layer LayerOf(const JsonNode& piece) { return piece["climbable"].Or(false) ? layers::kLedge : layers::kSolid; }

void AddBlock(Station& station, const JsonNode& piece) { AddSolidBox(station, BoxOf(piece), piece, LayerOf(piece)); }

/// Rises from the z of "from" to the z of "to".
void AddRamp(Station& station, const JsonNode& piece) {
  const Bounds box = BoxOf(piece);
  // BoxOf sorts the corners and so loses the direction, which is why the raw ones are compared.
  // From z 2 to z 8 the yaw is 0; from z 8 to z 2 it is 180.
  const float yaw = piece["to"].As<Vec3>().z > piece["from"].As<Vec3>().z ? 0 : 180;
  // Collider and wedge take the same yaw. A half turn leaves the extents of the box as they are,
  // so its size serves both directions.
  AddVolume<engine::RampCollider>(station, "Ramp", box, LayerOf(piece)).SetLocalRotation(engine::YawRotation(yaw));
  station.model.Add({.shape = engine::BlockShape::Wedge,
                     .at = box.Centre(),
                     .size = box.Size(),
                     .turn = {0, yaw, 0},
                     .color = piece["color"].As<Color>()});
}

/// Rises towards +z in so many "steps".
void AddStairs(Station& station, const JsonNode& piece) {
  const Bounds box = BoxOf(piece);
  const auto steps = piece["steps"].IntegerIn(1, 100);
  // Only the depth and the height of a step are used from this; each step keeps the full width of
  // the box.
  const Vec3 step = box.Size() / static_cast<float>(steps);
  for (int i = 0; i < steps; ++i) {
    const Vec3 min = box.min + engine::kForward * (step.z * i);
    // Every step reaches down to the bottom of the box. With a height of 2, a depth of 4 and 4
    // steps, the one at i = 2 begins 2 along z and is 3 * 0.5 = 1.5 tall.
    AddSolidBox(station, {min, min + Vec3(box.Size().x, step.y * (i + 1), step.z)}, piece, LayerOf(piece));
  }
}

/// Unseen, and no obstacle to the camera.
void AddFence(Station& station, const JsonNode& piece) { AddVolume(station, "Fence", BoxOf(piece), layers::kFence); }

/// Seen, but not solid.
void AddDecoration(Station& station, const JsonNode& piece) {
  const Bounds box = BoxOf(piece);
  station.model.AddBox(box.Centre(), box.Size(), piece["color"].As<Color>());
}

void AddSpikes(Station& station, const JsonNode& piece) {
  const Bounds box = BoxOf(piece);
  // One trigger fills the whole box, so the gaps between the cones hurt as well.
  SceneObject& volume = AddVolume(station, "Spikes", box, layers::kZone, ColliderRole::Trigger);
  volume.Add<character::DamageTrigger>().DamagePoints = piece["damage"].As<int>();

  // Half a spacing in from the corner, so that the outer cones stay within the box. Only x and z
  // of this are used for placing.
  const Vec3 first = box.min + kSpikeSpacing / 2;
  // Along a side of 2 the first cone stands at 0.35, and (2 - 0.35) / 0.7 = 2.36 rounds up to 3
  // cones, at 0.35, 1.05 and 1.75. A side shorter than 0.35 gets no cones, though the trigger is
  // still there.
  const glm::ivec3 counts = glm::ceil((box.max - first) / kSpikeSpacing);
  for (int column = 0; column < counts.x; ++column) {
    for (int row = 0; row < counts.z; ++row) {
      station.model.Add({.shape = engine::BlockShape::Cone,
                         .at = {first.x + column * kSpikeSpacing, box.Centre().y, first.z + row * kSpikeSpacing},
                         .size = {kSpikeWidth, box.Size().y, kSpikeWidth},
                         .color = piece["color"].As<Color>()});
    }
  }
}

/// Read by whoever looks towards +z.
void AddSign(Station& station, const JsonNode& piece) {
  const engine::TextStyle style{.size = kSignTextSize, .outline = ui::CurrentTheme().TextOutline()};
  station.root.AddChild("Sign", piece["at"].As<Vec3>()).Add<engine::WorldText>(piece["text"].As<std::string>(), style);
}

// Makes a pair: a chip in the hint area of the screen and a trigger in the station that refers to
// it.
void AddHint(Station& station, const JsonNode& piece) {
  SceneObject& chip = ui::Chip(station.hintArea, "lightbulb", piece["text"].As<std::string>());
  chip.name = "Hint";
  SceneObject& volume = AddVolume(station, "Hint", BoxOf(piece), layers::kZone, ColliderRole::Trigger);
  volume.Add<character::TutorialTrigger>().targetTutorial = chip;
}

struct PieceKind {
  std::string_view name;
  void (*add)(Station&, const JsonNode&);
};

// Names are matched letter for letter, spaces included. A new kind needs a function of this
// signature and a row here.
constexpr PieceKind kPieceKinds[] = {
    {"block", AddBlock},
    {"ramp", AddRamp},
    {"stairs", AddStairs},
    {"fence", AddFence},
    {"decoration", AddDecoration},
    {"spikes", AddSpikes},
    {"sign", AddSign},
    {"hint", AddHint},
    {"hold", AddHold},
    {"moving hold", AddMovingHold},
    {"hurdle", AddHurdle},
    {"ladder", AddLadderPiece},
    {"wall run", AddWallRunPiece},
    {"crate", AddCratePiece},
};

void AddPiece(Station& station, const JsonNode& piece) {
  const auto* kind = std::ranges::find(kPieceKinds, piece["kind"].As<std::string>(), &PieceKind::name);
  // Fail must not return, because the next line would then read past the end of the table.
  if (kind == std::end(kPieceKinds)) piece["kind"].Fail("a kind of piece that the yard knows");
  kind->add(station, piece);
}

}  // namespace

// Sorts each axis by itself, so any two opposite corners will do: {3, 0, 1} and {1, 2, 4} give a
// box from {1, 0, 1} to {3, 2, 4}.
Bounds BoxOf(const JsonNode& piece) {
  const Vec3 from = piece["from"].As<Vec3>();
  const Vec3 to = piece["to"].As<Vec3>();
  return {glm::min(from, to), glm::max(from, to)};
}

// Draws into the common model but returns the object with the collider, to which a caller such as
// AddHold can add more.
SceneObject& AddSolidBox(Station& station, const Bounds& box, const JsonNode& piece, engine::Layer layer) {
  station.model.AddBox(box.Centre(), box.Size(), piece["color"].As<Color>());
  return AddVolume(station, "Block", box, layer);
}

void AddStations(const JsonNode& stations, SceneObject& hintArea) {
  for (const JsonNode& entry : stations.Items()) {
    Station station{engine::CreateObject(entry["name"].As<std::string>(), entry["at"].Or(engine::kZero)), hintArea};
    for (const JsonNode& piece : entry["pieces"].Items()) AddPiece(station, piece);
    if (entry["material"]) station.model.SetMaterial(0, engine::MakeMaterial(engine::ReadMaterial(entry["material"])));
    // Comes last, as Build can only take in the blocks and the material set so far.
    station.root.Add<engine::MeshRenderer>(station.model.Build()).castsShadow = entry["castsShadow"].Or(true);
  }
}

}  // namespace content::yard
