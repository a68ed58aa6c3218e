/*
 * Builds the course one stretch at a time: each shelter of the plan, with the level ground after
 * it, becomes a `Land` of its own that gathers ground, banks, hills and props and is finished
 * last. The zone of a stretch is the one in which the middle of its ground lies, and gantries go
 * up where that zone differs from the stretch before. The crates to climb are separate objects,
 * made after the stretches.
 */
#include "content/world/course.h"

#include "art/performance/distance_culling.h"
#include "content/catalogs.h"
#include "content/ui/theme.h"
#include "content/world/land.h"
#include "content/world/scenery.h"
#include "content/world/shelter.h"
#include "engine/graphics/model_library.h"
#include "game/labels.h"

namespace content {
namespace {

using engine::SceneObject;
using engine::Vec3;

// As in the model "zone_gantry", which stands on the bank and reaches out over the course.
constexpr float kSignReach = 9;
constexpr float kSignHeight = 8.2f;
constexpr engine::Vec2 kSignSize{15, 3.8f};
constexpr float kSignLettering = 2.4f;
constexpr float kSignSeenFrom = 100;
// With trenches of half length 8 this is 11 from the shelter's middle, so a gantry stands 3 past
// the far rim.
constexpr float kSignBehindShelter = trench::kHalfLength + 3;

constexpr float kCratesSeenFrom = 230;

/// A board that is read by whoever runs along `yaw`, with a rarity's name in its colours.
void AddZoneSign(catalog::BrainrotRarity rarity, Vec3 at, float yaw) {
  const auto& colors = GameCatalogs().rarityColors;
  SceneObject& sign = engine::CreateObject("Zone sign", at);
  sign.SetRotation(engine::YawRotation(yaw));
  auto& board = sign.Add<engine::WorldPicture>(kSignSize);
  board.plate = {.color = ui::CurrentTheme().ink,
                 .radius = 0.6f,
                 .borderWidth = 0.3f,
                 .borderColor = colors.GetRarityColor(rarity)->Evaluate(0.5f)};
  board.fadeDistance = kSignSeenFrom;
  game::ShowRarity(AddInscription(sign, {}, "", {.size = kSignLettering, .seenFrom = kSignSeenFrom}), rarity, colors);
}

/// Each face of its board names the zone that lies ahead.
void AddGantry(Land& land, Vec3 foot, const CoursePlan::Zone& outwards, const CoursePlan::Zone* homewards) {
  const float side = foot.x > 0 ? 1 : -1;
  land.props.AddModel(*engine::LoadModel("zone_gantry"), foot, side > 0 ? 0 : 180);
  // The foot stands on a bank and the board hangs towards the middle: a foot at x = 21 puts it at
  // x = 12, one at -21 at -12.
  const Vec3 board = foot + Vec3{-side * kSignReach, kSignHeight, 0};
  AddZoneSign(outwards.rarity, board, 180);
  if (homewards) AddZoneSign(homewards->rarity, board, 0);
}

/// Where the course meets the sea.
void AddFarEnd(Land& land, const CoursePlan& plan) {
  const engine::SharedModel rail = engine::LoadModel("balustrade");
  const engine::Vec3 size = rail->LocalBounds().Size();
  // Only whole rails are placed, centred on x = 0, so up to one rail's width stays open in all.
  // The fence below spans the full width regardless.
  const int count = static_cast<int>(2 * plan.halfWidth / size.x);
  for (int i = 0; i < count; ++i) {
    land.props.AddModel(*rail, {(i - (count - 1) / 2.0f) * size.x, 0, plan.end + size.z / 2});
  }
  AddFence(engine::CreateObject("Far end"),
           {{-plan.halfWidth, kLandBottom, plan.end - kBankWidth}, {plan.halfWidth, kFenceHeight, plan.end + size.z}});
}

/// A shelter and the ground that follows it.
void AddStretch(const CoursePlan& plan, const Looks& looks, size_t shelter) {
  const float z = plan.shelters[shelter];
  const CoursePlan::Span level = plan.GroundAfter(shelter);
  const CoursePlan::Zone& zone = plan.ZoneAt(level.Middle());
  // Null for the first stretch, which therefore gets its gantries too, with no sign for the way
  // home. Addresses are compared, so two neighbouring zones of one rarity still count as a change.
  const CoursePlan::Zone* before = shelter == 0 ? nullptr : &plan.ZoneAt(plan.GroundAfter(shelter - 1).Middle());
  const float edge = plan.halfWidth;
  const float rim = z + trench::kHalfLength;

  // The shelter's index is the seed, so a stretch is strewn alike on each load but differs from
  // its neighbours.
  Land land("Stretch", looks.zones.at(zone.rarity), shelter);
  AddShelter(land, z, edge);
  land.AddField({-edge, level.from}, {edge, level.to});
  for (const float side : {1.0f, -1.0f}) {
    const float behindBank = side * (edge + kBankWidth);
    // Starts at the near rim, so the bank also runs beside the trench, and ends at `level.to`,
    // which is the near rim of the next trench. Consecutive banks thus meet without a gap.
    land.AddBank({side * edge, rim}, {behindBank, level.to}, -45 * side);
    land.AddHills({behindBank, 0, shelter == 0 ? level.from : rim}, {behindBank, 0, level.to}, engine::kRight * side);
    if (&zone != before) AddGantry(land, {side * (edge + 1), kBankHeight, z - kSignBehindShelter}, zone, before);
  }
  // Comparing floats exactly works here because `GroundAfter` hands on `plan.end` unchanged for
  // the last shelter.
  if (level.to == plan.end) AddFarEnd(land, plan);
  land.Finish();
}

}  // namespace

void AddCourse(const CoursePlan& plan, const Looks& looks) {
  for (size_t shelter = 0; shelter < plan.shelters.size(); ++shelter) AddStretch(plan, looks, shelter);
  for (const Vec3 place : plan.climbables) {
    SceneObject& crates = engine::CreateObject("Crates", place);
    crates.layer = layers::kLedge;
    AddStructure(crates, engine::LoadModel("crate_stack"));
    crates.Add<art::MeshDistanceCulling>().cullDistance = kCratesSeenFrom;
  }
}

}  // namespace content
