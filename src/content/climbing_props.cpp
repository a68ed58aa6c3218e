/*
 * Builds the level objects that the traversal abilities look for, each as a child of a given
 * parent, with the layer, collider and component that mark it. AddMarker places the empty children
 * whose poses tell an ability where hands, feet or walls are. Ladder models are the one thing
 * shared between calls: they are built on first use and kept by height.
 */
#include "content/climbing_props.h"

#include <map>

#include "character/abilities/draggable.h"
#include "character/abilities/ladder.h"
#include "character/abilities/wall_run.h"
#include "content/character_rig.h"
#include "content/climbing.h"
#include "engine/core/shared.h"
#include "engine/graphics/model_library.h"
#include "engine/graphics/model_renderer.h"
#include "engine/scene/prefab.h"

namespace content {
namespace {

using engine::ColliderRole;
using engine::SceneObject;
using engine::Vec3;

// The spacing aimed at. The points are spread evenly between the ends, so the real spacing differs
// a little from it.
constexpr float kGrabSpacing = 0.4f;
constexpr float kGrabMargin = 0.4f;  ///< Keeps both hands on the ledge.

constexpr float kLadderWidth = 0.8f;
constexpr float kLadderStandOff = 0.06f;
constexpr float kRailThickness = 0.09f;
constexpr float kRailOverhang = 0.25f;
constexpr float kRungSpacing = 0.42f;
constexpr float kRungThickness = 0.06f;
constexpr engine::Color kRailColor{0.62f, 0.38f, 0.2f, 1};
constexpr engine::Color kRungColor{0.95f, 0.78f, 0.45f, 1};
/// The fade into the clip that climbs out swallows this much of its rise.
constexpr float kClimbOutLoss = 0.08f;

constexpr Vec3 kWallRunVolume{1.6f, 1, 2};
constexpr float kWallRunTakeOff = 0.6f;  ///< The height of the feet at which the head enters that volume.
constexpr float kWallRunStandOff = 0.04f;

constexpr float kCrateSize = 1.4f;  ///< As in assets/models/.
constexpr float kCrateMass = 20;
constexpr float kCrateFriction = 0.1f;
constexpr float kGripDistance = 0.68f;  ///< From the crate's face to the character.
constexpr Vec3 kGripVolume{kCrateSize, 1, 1};
constexpr Vec3 kRightWrist{0.3f, 1.15f, 0.6f};
constexpr Vec3 kPalmsFlat{-165, 0, 0};
constexpr float kStandInLift = 0.1f;  ///< Keeps the character's stand-in from dragging over the ground.

/// Ladders of one height share a model, and so a draw call.
struct LadderModels {
  // The key is the exact float, so heights that differ by a rounding error get a model each.
  std::map<float, engine::SharedModel> byHeight;
};

engine::SharedModel LadderModel(float height) {
  // A reference into the map, so the assignment at the end stores the new model for later calls. A
  // height not seen before yields an empty entry here.
  engine::SharedModel& model = engine::Shared<LadderModels>().byHeight[height];
  if (model) return model;

  const float length = height + kRailOverhang;
  engine::ModelBuilder builder;
  // The length is centred on half of itself, so the rails start at the foot and end 0.25 above the
  // floor. One rail is described, and the mirror gives the other.
  builder.Add({.at = {kLadderWidth / 2, length / 2, -kLadderStandOff},
               .size = {kRailThickness, length, kRailThickness},
               .color = kRailColor,
               .mirror = true});
  // Rungs are counted down from the floor's height, so the top one is level with it and the
  // remainder is left at the foot. A height of 3 gives 3 / 0.42 = 7 rungs, from 3 down to 0.48.
  for (int rung = 0; rung < static_cast<int>(height / kRungSpacing); ++rung) {
    builder.AddBox({0, height - kRungSpacing * rung, -kLadderStandOff}, {kLadderWidth, kRungThickness, kRungThickness},
                   kRungColor);
  }
  return model = builder.Build();
}

SceneObject& AddMarker(SceneObject& parent, std::string name, const engine::Pose& pose) {
  SceneObject& marker = parent.AddChild(std::move(name));
  marker.SetLocalPose(pose);
  return marker;
}

/// The grip's own pose is where the character stands.
void AddGrip(SceneObject& crate, engine::Quat facing) {
  // The grip lies behind its own facing, 0.7 + 0.68 = 1.38 from the crate's middle, so whoever
  // stands on it looks at the crate.
  SceneObject& grip = AddMarker(crate, "Grip", {facing * -engine::kForward * (kCrateSize / 2 + kGripDistance), facing});
  grip.layer = layers::kZone;
  grip.Add<engine::BoxCollider>(kGripVolume, engine::kUp * (kGripVolume.y / 2), ColliderRole::Trigger);

  // The capsule is centred at half the character's height and shortened by 0.1 at both ends, which
  // lifts its lower end off the ground.
  SceneObject& standIn = grip.AddChild("Stand-in", engine::kUp * (kCharacterHeight / 2));
  standIn.layer = layers::kCharacter;

  auto& trigger = grip.Add<character::GrabTrigger>();
  trigger.targetCharacterTransform = grip;
  trigger.rightIK = AddMarker(grip, "Right hand", {kRightWrist, engine::EulerRotation(kPalmsFlat)});
  // Mirroring x moves the wrist to the other side. The rotation needs no change, as it turns about
  // x alone.
  trigger.leftIK = AddMarker(grip, "Left hand", {kRightWrist * Vec3(-1, 1, 1), engine::EulerRotation(kPalmsFlat)});
  trigger.characterRefCollider =
      standIn.Add<engine::CapsuleCollider>(kCharacterHeight - 2 * kStandInLift, kCharacterRadius);
}

void BuildCrate(SceneObject& crate) {
  auto& body = crate.Add<engine::RigidBody>();
  body.mass = kCrateMass;
  body.friction = kCrateFriction;
  body.freezeRotation = true;
  // While kinematic, the crate is not moved by forces or contacts, so its mass and friction matter
  // only once it is made dynamic.
  body.SetKinematic(true);
  // The crate's origin is in the middle of its base, so the box is raised by half its size.
  crate.Add<engine::BoxCollider>(Vec3(kCrateSize), engine::kUp * (kCrateSize / 2));
  crate.Add<engine::MeshRenderer>(engine::LoadModel("pushable crate"));
  crate.Add<character::DraggableObject>();
  for (const float yaw : {0, 90, 180, 270}) AddGrip(crate, engine::YawRotation(yaw));
}

}  // namespace

// Works component by component on the box's size, so `outwards` must be a horizontal unit vector
// along one of the box's axes. A slanted normal would give a wrong middle and length.
character::Ledge& AddGrabPoints(engine::BoxCollider& box, Vec3 outwards) {
  const engine::Quat facing = engine::LookRotation(outwards);
  const Vec3 along = facing * engine::kRight;
  const Vec3 middle = box.Centre() + (outwards + engine::kUp) * box.Size() / 2.0f;
  // Half the row, without the margin. A face 3 wide gives 1.5 - 0.4 = 1.1, and 1.1 / 0.4 rounds to
  // 3, so seven points stand about 0.37 apart. On a face no wider than the two margins this is
  // zero, not negative.
  const float halfLength = std::max(glm::length(along * box.Size()) / 2 - kGrabMargin, 0.0f);
  const auto last = static_cast<int>(std::lround(halfLength / kGrabSpacing));

  auto& ledge = box.Object().Add<character::Ledge>();
  for (int i = -last; i <= last; ++i) {
    // On a narrow face `last` is 0, and the divisor of 1 then leaves a single point in the middle.
    const Vec3 place = middle + along * (halfLength * i / std::max(last, 1));
    SceneObject& point = AddMarker(box.Object(), "Grab point", {place, facing});
    // Marks both ends of the row. A single point is both ends at once and gets the tag too.
    if (std::abs(i) == last) point.tag = character::kLedgeLimitTag;
    ledge.grabPoints.emplace_back(point);
  }
  return ledge;
}

SceneObject& AddLadder(SceneObject& parent, const engine::Pose& foot, float height) {
  SceneObject& object = AddMarker(parent, "Ladder", foot);
  object.layer = layers::kRoute;
  object.Add<engine::MeshRenderer>(LadderModel(height));
  object.Add<engine::BoxCollider>(Vec3(kLadderWidth, height, kRailThickness), Vec3(0, height / 2, -kLadderStandOff),
                                  ColliderRole::Trigger);

  auto& ladder = object.Add<character::Ladder>();
  // Turned by 180 degrees, the line faces out of the wall towards the climber, against the
  // ladder's own facing.
  ladder.climbDirection = AddMarker(object, "Line", {{0, 0, -kLadderStandOff}, engine::YawRotation(180)});
  ladder.bottomLimit = object;
  // With the top of the character's head at this limit, its feet are 1.7 - 0.08 = 1.62 below the
  // floor: at 1.38 for a ladder of 3. That is the rise left to the clip that climbs out, so this
  // sum must follow any change to that clip or to kHangOffset.
  ladder.topLimit = object.AddChild("Top", engine::kUp * (height + kHangOffset.y + kClimbOutLoss + kCharacterHeight));
  ladder.canClimbOnTop = true;
  return object;
}

SceneObject& AddWallRunStart(SceneObject& parent, const engine::Pose& start, bool wallOnRight) {
  const Vec3 outOfWall = wallOnRight ? -engine::kRight : engine::kRight;
  SceneObject& object = AddMarker(parent, "Wall run", start);
  object.layer = layers::kRoute;
  // Shifting by half the volume in each direction puts a corner of the box above `start`. It
  // reaches 1.6 out of the wall, 1 up and 2 back against the run, and its underside is 0.6 above
  // the head of a character standing on the ground.
  const Vec3 centre = (outOfWall + engine::kUp - engine::kForward) * kWallRunVolume / 2.0f +
                      engine::kUp * (kCharacterHeight + kWallRunTakeOff);
  object.Add<engine::BoxCollider>(kWallRunVolume, centre, ColliderRole::Trigger);

  auto& wall = object.Add<character::WallRunTrigger>();
  // Held 0.04 off the wall's face, and facing away from it.
  wall.wallContact = AddMarker(object, "Contact", {outOfWall * kWallRunStandOff, engine::LookRotation(outOfWall)});
  wall.wallMovementDirection = object;
  wall.isRightMove = wallOnRight;
  return object;
}

SceneObject& AddCrate(SceneObject& parent, Vec3 position) {
  return engine::Instantiate({"Crate", BuildCrate}, engine::Pose{position}, &parent);
}

}  // namespace content
