/*
 * Equips a character's root with its traversal abilities and tells each one which layers to
 * search. AddClimbing first makes one grab reference child, which the ladder and the ledge climb
 * then share, so both measure from the same point. Every ability here is added at
 * priority::kTraversal; none outranks another by that number.
 */
#include "content/climbing.h"

#include "character/abilities/climb_ladder_ability.h"
#include "character/abilities/push_ability.h"
#include "character/abilities/short_climb.h"
#include "character/abilities/vault.h"
#include "character/abilities/wall_run.h"
#include "character/climbing/drop_to_climb.h"
#include "character/climbing/ledge_jump_input.h"
#include "character/ik/climb_ik.h"
#include "content/character_rig.h"

namespace content {
namespace {

using engine::SceneObject;

// Fences obstruct climbs as walls do, but they are left out of footMask below, which takes the
// ground layers alone.
constexpr engine::LayerMask kObstacles = kGroundLayers | engine::LayerMask{layers::kFence};
constexpr engine::Vec3 kGrabPoint{0, 1.6f, 0};
constexpr engine::Vec3 kWristOnLedge{0.02f, 0.04f, 0};
constexpr float kStandingInset = 0.5f;  ///< How far beyond the edge the climbing clip ends.
constexpr float kHopSearchHeight = 1.6f;
constexpr float kLadderReach = 0.6f;
constexpr float kVaultReach = 1.5f;
constexpr float kVaultSeconds = 0.7f;

void AddLedgeClimbing(SceneObject& root, SceneObject& grabReference) {
  auto& climb = AddAbility<character::ClimbAbility>(root, priority::kTraversal);
  climb.climbMask = {layers::kLedge};
  climb.obstacleMask = kObstacles;
  climb.footMask = kGroundLayers;
  climb.grabReference = grabReference;
  climb.offsetOnLedge = kHangOffset;
  climb._context.ClimbUp.GroundLayers = kObstacles;
  climb._context.ClimbUp.horizontalOffset = kStandingInset;
  climb._context.ClimbJump.jumpObstacleMask = {layers::kSolid, layers::kFence};
  climb._context.ClimbJump.maxHeight = kHopSearchHeight;

  auto& ik = root.Add<character::ClimbIK>();
  ik.handIKOffset = kWristOnLedge;
  // The feet take the same 0.34 from the wall as the hanging body does through offsetOnLedge.
  // Change kHangOffset and both follow.
  ik.footOffset = kHangOffset.x;
}

}  // namespace

void AddClimbing(SceneObject& root) {
  // It has to exist before the abilities below, as both are handed a reference to it.
  SceneObject& grabReference = root.AddChild("Grab reference", kGrabPoint);
  auto& ladder = AddAbility<character::ClimbLadderAbility>(root, priority::kTraversal);
  ladder.ladderMask = {layers::kRoute};
  ladder.grabReference = grabReference;
  ladder.overlapRange = kLadderReach;

  AddLedgeClimbing(root, grabReference);
  AddAbility<character::ShortClimb>(root, priority::kTraversal).shortClimbMask = {layers::kLedge};

  auto& drop = AddAbility<character::DropToClimb>(root, priority::kTraversal);
  drop.ClimbLayerMask = {layers::kLedge};
  drop.ObstacleLayerMask = kObstacles;
}

void AddAcrobatics(SceneObject& root) {
  root.Add<character::LedgeJumpInput>();
  auto& vault = AddAbility<character::Vault>(root, priority::kTraversal);
  vault.vaultMask = {layers::kHurdle};
  vault.capsuleCastDistance = kVaultReach;
  vault.vaultDuration = kVaultSeconds;

  // Ladders are sought on this layer too, so the mask alone does not tell a ladder from a wall
  // run; the component on the volume does.
  AddAbility<character::WallRun>(root, priority::kTraversal).wallRunMask = {layers::kRoute};
  root.Add<character::IKScheduler>();
  AddAbility<character::PushAbility>(root, priority::kTraversal);
}

}  // namespace content
