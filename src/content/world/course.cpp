#include "content/world/course.h"

#include "content/catalogs.h"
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
constexpr float kSignFace = 0.3f;
constexpr engine::Vec2 kSignSize{15, 3.8f};
constexpr float kSignLettering = 2.4f;
constexpr float kSignSeenFrom = 130;
constexpr float kSignDarkening = 0.4f;
constexpr float kSignBehindShelter = trench::kHalfLength + 3;

/// The zone's name, hung out from a bank for those who run in.
void AddZoneSign(Land& land, catalog::BrainrotRarity rarity, Vec3 foot) {
  const float side = foot.x > 0 ? 1 : -1;
  land.props.AddModel(*engine::LoadModel("zone_gantry"), foot, side > 0 ? 0 : 180);

  const engine::Gradient& colors = *GameCatalogs().rarityColors.GetRarityColor(rarity);
  SceneObject& sign = engine::CreateObject("Zone sign", foot + Vec3{-side * kSignReach, kSignHeight, kSignFace});
  sign.SetRotation(engine::YawRotation(180));
  auto& board = sign.Add<engine::WorldPicture>(kSignSize);
  board.plate = {.color = colors.Evaluate(0).Shaded(kSignDarkening),
                 .radius = 0.6f,
                 .borderWidth = 0.3f,
                 .borderColor = colors.Evaluate(1)};
  board.fadeDistance = kSignSeenFrom;
  game::ShowRarity(AddInscription(sign, {}, "", {.size = kSignLettering, .seenFrom = kSignSeenFrom}), rarity,
                   GameCatalogs().rarityColors);
}

/// A shelter and the ground that follows it.
void AddStretch(const CoursePlan& plan, const Looks& looks, size_t shelter) {
  const float z = plan.shelters[shelter];
  const CoursePlan::Span level = plan.GroundAfter(shelter);
  const CoursePlan::Zone& zone = plan.ZoneAt(level.Middle());
  const bool opensZone = shelter == 0 || &zone != &plan.ZoneAt(plan.GroundAfter(shelter - 1).Middle());
  const float edge = plan.halfWidth;
  const float rim = z + trench::kHalfLength;

  Land land("Stretch", looks.zones.at(zone.rarity), shelter);
  AddShelter(land, z, edge);
  land.AddField({-edge, level.from}, {edge, level.to});
  for (const float side : {1.0f, -1.0f}) {
    const float behindBank = side * (edge + kBankWidth);
    land.AddBank({side * edge, rim}, {behindBank, level.to}, -45 * side);
    land.AddHills({behindBank, 0, shelter == 0 ? level.from : rim}, {behindBank, 0, level.to}, engine::kRight * side);
    if (opensZone) AddZoneSign(land, zone.rarity, {side * (edge + 1), kBankHeight, z - kSignBehindShelter});
  }
  SceneObject& stretch = land.Finish();
  if (level.to == plan.end) {
    AddFence(stretch, {{-edge, kLandBottom, plan.end - kBankWidth}, {edge, kFenceHeight, plan.end}});
  }
}

}  // namespace

void AddCourse(const CoursePlan& plan, const Looks& looks) {
  for (size_t shelter = 0; shelter < plan.shelters.size(); ++shelter) AddStretch(plan, looks, shelter);
  for (const Vec3 place : plan.climbables) {
    SceneObject& crates = engine::CreateObject("Crates", place);
    crates.layer = layers::kLedge;
    AddStructure(crates, engine::LoadModel("crate_stack"));
  }
}

}  // namespace content
