/*
 * Turns a jointed block figure into a ragdoll. `kPieces` lists the central parts and the left
 * limbs, and `AddRagdoll` gives each listed bone a body, a box and, except for the hips, a joint
 * to the bone it hangs from. Each left limb is added again in mirrored form, so the 7 entries make
 * 11 bodies.
 */
#include "content/ragdoll_bones.h"

#include "character/components/ragdoll.h"
#include "content/layers.h"
#include "engine/physics/colliders.h"

namespace content {
namespace {

using engine::Bone;
using engine::Vec3;

/// One rigid part. A limb is given for the left side, and mirrored for the right.
struct Piece {
  Bone bone;
  Bone hangsFrom;
  float mass;
  Vec3 size;
  float centreHeight;  ///< From the bone's joint.
  Vec3 minAngles;
  Vec3 maxAngles;
};

// A part must come after the one it hangs from, because its joint looks up a body that has to
// exist already. The hips name themselves, which marks them as the root.
constexpr Piece kPieces[] = {
    {Bone::Hips, Bone::Hips, 12, {0.42f, 0.3f, 0.26f}, 0.08f},
    {Bone::Chest, Bone::Hips, 14, {0.46f, 0.26f, 0.28f}, 0.12f, {-20, -25, -20}, {45, 25, 20}},
    {Bone::Head, Bone::Chest, 5, {0.36f, 0.35f, 0.36f}, 0.18f, {-35, -45, -25}, {40, 45, 25}},
    {Bone::UpperArmL, Bone::Chest, 3, {0.15f, 0.3f, 0.15f}, -0.13f, {-140, -45, -100}, {45, 45, 10}},
    {Bone::LowerArmL, Bone::UpperArmL, 2, {0.14f, 0.38f, 0.14f}, -0.19f, {-130, 0, 0}, {0, 0, 0}},
    {Bone::UpperLegL, Bone::Hips, 7, {0.19f, 0.38f, 0.2f}, -0.19f, {-100, -25, -40}, {25, 25, 10}},
    {Bone::LowerLegL, Bone::UpperLegL, 4, {0.18f, 0.44f, 0.2f}, -0.22f, {0, 0, 0}, {130, 0, 0}},
};

/// Radians a second. Without this push a figure that dies standing could stay balanced.
constexpr Vec3 kToppleSpin{-2.5f, 0, 1};

Piece Mirrored(const Piece& left) {
  Piece right = left;
  right.bone = engine::TwinOf(left.bone);
  right.hangsFrom = engine::TwinOf(left.hangsFrom);
  // Turning about x is the same on both sides, while y and z change sign, so their limits also
  // trade places. An upper arm with z from -100 to 10 on the left gets -10 to 100 on the right.
  right.minAngles = {left.minAngles.x, -left.maxAngles.y, -left.maxAngles.z};
  right.maxAngles = {left.maxAngles.x, -left.minAngles.y, -left.minAngles.z};
  return right;
}

void AddPiece(engine::SceneObject& root, const Piece& piece) {
  // The result is dereferenced unchecked: the figure must have an object for each bone in the
  // table and for each twin.
  engine::SceneObject& bone = *root.Find(engine::BoneName(piece.bone));
  bone.layer = layers::kRagdoll;
  auto& body = bone.Add<engine::RigidBody>();
  body.mass = piece.mass;
  body.angularVelocity = kToppleSpin;
  // The box is centred away from the joint, so that it covers the limb. A lower arm 0.38 long with
  // its centre at -0.19 reaches from the joint down to -0.38.
  bone.Add<engine::BoxCollider>(piece.size, engine::kUp * piece.centreHeight);
  if (piece.hangsFrom == piece.bone) return;

  auto& joint = bone.Add<engine::Joint>();
  joint.connected = root.Find(engine::BoneName(piece.hangsFrom))->Get<engine::RigidBody>();
  joint.minAngles = piece.minAngles;
  joint.maxAngles = piece.maxAngles;
}

}  // namespace

void AddRagdoll(engine::SceneObject& root) {
  for (const Piece& piece : kPieces) {
    AddPiece(root, piece);
    // A central bone is its own twin. Without this test the hips, chest and head would get a
    // second body.
    if (engine::TwinOf(piece.bone) != piece.bone) AddPiece(root, Mirrored(piece));
  }
  root.Add<character::Ragdoll>();
}

}  // namespace content
