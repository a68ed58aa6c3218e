#include "content/world/course.h"

#include "content/catalogs.h"
#include "content/world/land.h"
#include "content/world/scenery.h"
#include "engine/graphics/model_library.h"
#include "game/labels.h"

namespace content {
namespace {

using engine::Block;
using engine::Color;
using engine::SceneObject;
using engine::Vec3;

constexpr Color kShelterFloor = Color::FromHex(0x35c46a);
constexpr Color kShelterRamp = Color::FromHex(0x9fe8b0);
constexpr std::array kWarningColors{Color::FromHex(0xffffff), Color::FromHex(0x1fa855)};
constexpr std::array kPennantColors{Color::FromHex(0x2fbf5a), Color::FromHex(0xfffaf0), Color::FromHex(0xffe14d)};
constexpr float kStripeLength = 4;
constexpr float kBuntingHeight = 10.8f;
constexpr float kBuntingSag = 1.2f;
constexpr float kPennantSpacing = 2.5f;

constexpr float kGateSignHeight = 13.2f;
constexpr engine::Vec2 kGateSignSize{24, 4.6f};
constexpr float kGateSignSeenFrom = 170;

/// Where on its rarity's gradient each part of a zone takes its colour.
constexpr float kGroundShade = 0.55f;
constexpr float kBankShade = 0.1f;

Color ZoneColor(const CoursePlan::Zone& zone, float shade) {
  return GameCatalogs().rarityColors.GetRarityColor(zone.rarity)->Evaluate(shade);
}

void AddTrench(Land& land, float z, float halfWidth) {
  using namespace trench;
  land.AddGround({-halfWidth, z - kHalfLength}, {halfWidth, z + kHalfLength}, -kDepth, kShelterFloor);
  for (const float side : {1.0f, -1.0f}) {
    land.ground.Add(Block{.shape = engine::BlockShape::Wedge,
                          .at = {0, -kDepth / 2, z + side * (kHalfLength - kRamp / 2)},
                          .size = {2 * halfWidth, kDepth, kRamp},
                          .turn = {0, side > 0 ? 0 : 180, 0},
                          .color = kShelterRamp,
                          .solid = true});
    const int stripes = static_cast<int>(2 * halfWidth / kStripeLength);
    const float length = 2 * halfWidth / stripes;
    for (int i = 0; i < stripes; ++i) {
      land.ground.AddBox({(i + 0.5f) * length - halfWidth, 0.03f, z + side * (kHalfLength + 0.4f)},
                         {length, 0.1f, 0.8f}, kWarningColors[i % 2]);
    }
  }
}

/// Two masts with pennants between them: a trench cannot be seen from afar, but they can.
void AddBunting(Land& land, float z, float halfWidth) {
  const float reach = halfWidth + 1;
  for (const float x : {-reach, reach}) land.props.AddModel(*engine::LoadModel("shelter_mast"), {x, kBankHeight, z});
  const int count = static_cast<int>(2 * reach / kPennantSpacing);
  for (int i = 1; i < count; ++i) {
    const float across = 2.0f * i / count - 1;
    land.props.Add(Block{.at = {across * reach, kBuntingHeight - kBuntingSag * (1 - across * across), z},
                         .size = {1.3f, 1.3f, 0.06f},
                         .turn = {0, 0, 45},
                         .color = kPennantColors[i % kPennantColors.size()],
                         .glow = 0.4f});
  }
}

/// A shelter and the ground that follows it.
void AddStretch(const CoursePlan& plan, size_t shelter) {
  const float z = plan.shelters[shelter];
  const CoursePlan::Span level = plan.GroundAfter(shelter);
  const CoursePlan::Zone& zone = plan.ZoneAt(level.Middle());
  const float edge = plan.halfWidth;
  const Color bank = ZoneColor(zone, kBankShade);

  Land land("Stretch", shelter);
  AddTrench(land, z, edge);
  AddBunting(land, z, edge);
  land.AddGround({-edge, level.from}, {edge, level.to}, 0, ZoneColor(zone, kGroundShade));
  land.Strew({-edge, level.from}, {edge, level.to}, zone.litter);
  for (const float side : {1.0f, -1.0f}) {
    land.AddBank({side * edge, z + trench::kHalfLength}, {side * (edge + kBankWidth), level.to}, bank, zone.props,
                 -45 * side);
  }
  SceneObject& stretch = land.Finish();
  if (level.to == plan.end)
    AddFence(stretch, {{-edge, kLandBottom, plan.end - kBankWidth}, {edge, kFenceHeight, plan.end}});
}

/// The zone's name, hung over its first shelter for those who run out.
void AddGateSign(const CoursePlan& plan, const CoursePlan::Zone& zone) {
  SceneObject& sign =
      engine::CreateObject("Zone sign", {0, kGateSignHeight, std::min(zone.span.from, plan.shelters.front())});
  sign.SetRotation(engine::YawRotation(180));
  auto& board = sign.Add<engine::WorldPicture>(kGateSignSize);
  board.plate = {.color = ZoneColor(zone, 0).Shaded(0.45f),
                 .radius = 1.4f,
                 .borderWidth = 0.35f,
                 .borderColor = ZoneColor(zone, 1)};
  board.fadeDistance = kGateSignSeenFrom;
  game::ShowRarity(AddLine(sign, 0, "", {.size = 3.4f, .seenFrom = kGateSignSeenFrom}), zone.rarity,
                   GameCatalogs().rarityColors);
}

}  // namespace

void AddCourse(const CoursePlan& plan) {
  for (size_t shelter = 0; shelter < plan.shelters.size(); ++shelter) AddStretch(plan, shelter);
  for (const CoursePlan::Zone& zone : plan.zones) AddGateSign(plan, zone);
  for (const Vec3 place : plan.climbables) {
    SceneObject& crates = engine::CreateObject("Crates", place);
    crates.layer = layers::kLedge;
    AddStructure(crates, engine::LoadModel("crate_stack"));
  }
}

}  // namespace content
