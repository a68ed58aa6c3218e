/*
 * Builds a trench from two mirrored ends and a floor between them. RampFace works out the plane of
 * a slope once, and the planks, the solid wedge and the lettering are all placed from it, so they
 * stay aligned. Ground, planks, rims and towers go into the caller's Land and so must be added
 * before its Finish, while the signs become objects of their own.
 */
#include "content/world/shelter.h"

#include "content/world/course_plan.h"
#include "content/world/scenery.h"
#include "engine/graphics/model_library.h"

namespace content {
namespace {

using namespace trench;
using engine::Color;
using engine::SceneObject;
using engine::Vec3;

constexpr Color kSafeColor = Color::FromHex(0x22c55e);
constexpr std::array kPlankColors{Color::FromHex(0xb97c48), Color::FromHex(0xa3683a)};
constexpr std::array kStripeColors{Color::FromHex(0xffd92e), Color::FromHex(0x26304f)};
constexpr int kPlanks = 5;
constexpr float kPlankThickness = 0.06f;
constexpr Vec3 kStripe{2.7f, 0.24f, 0.9f};
constexpr float kTowerAside = 3.4f;

// Fixed x positions that do not follow the course's width; they suit a half-width above 26.
constexpr std::array kMarkerPlaces{-26.0f, -9.0f, 9.0f, 26.0f};
constexpr float kMarkerHeight = 2.6f;
constexpr float kMarkerSize = 2;
constexpr float kMarkerSeenFrom = 85;
constexpr Lettering kRampLettering{.size = 2, .seenFrom = 50};

/// The slope on one side of the floor, as a plane that is looked at along its +z by whoever comes from the other side.
engine::Pose RampFace(float z, float side) {
  // The angle is measured from the vertical. A ramp 4 long and 3 deep gives about 53 degrees.
  const float tilt = glm::degrees(std::atan2(kRamp, kDepth));
  // The middle of the slope lies half the depth down and half a ramp's length in from the trench's
  // end.
  return {{0, -kDepth / 2, z + side * (kHalfLength - kRamp / 2)}, engine::EulerRotation({tilt, side > 0 ? 0 : 180, 0})};
}

void AddRamp(Land& land, const engine::Pose& face, float halfWidth) {
  const Vec3 turn = engine::EulerAngles(face.rotation);
  // The planks share the length of the slope: for a ramp of 4 and a depth of 3 that is 5, so each
  // is 1 wide.
  const float plank = std::hypot(kRamp, kDepth) / kPlanks;
  for (int i = 0; i < kPlanks; ++i) {
    // Offsets run from -2 to 2 planks about the middle of the face. The planks are only drawn; the
    // wedge below carries the collider.
    land.props.Add(
        engine::Block{.at = face.position + face.rotation * engine::kUp * ((i - (kPlanks - 1) / 2.0f) * plank),
                      .size = {2 * halfWidth, plank, kPlankThickness},
                      .turn = turn,
                      .color = kPlankColors[i % 2]});
  }
  // Only the yaw is passed on, because the wedge's shape already has the slope.
  land.ground.Add(engine::Block{.shape = engine::BlockShape::Wedge,
                                .at = face.position,
                                .size = {2 * halfWidth, kDepth, kRamp},
                                .turn = {0, turn.y, 0},
                                .color = kPlankColors[0],
                                .solid = true});
}

void AddRim(Land& land, float z, float halfWidth) {
  // Rounds down to whole stripes, then stretches them to fit. A half-width of 20 gives 14 stripes
  // of about 2.86; one below 1.35 gives none.
  const int count = static_cast<int>(2 * halfWidth / kStripe.x);
  const float length = 2 * halfWidth / count;
  for (int i = 0; i < count; ++i) {
    land.props.AddBox({(i + 0.5f) * length - halfWidth, 0, z}, {length, kStripe.y, kStripe.z}, kStripeColors[i % 2]);
  }
}

/// Signs are seen from one side only, so each side has its own.
void AddMarker(SceneObject& signs, Vec3 at, float side) {
  SceneObject& object = signs.AddChild("Marker", at);
  object.SetLocalRotation(engine::YawRotation(side > 0 ? 0 : 180));
  auto& marker = object.Add<engine::WorldPicture>(engine::Vec2(kMarkerSize));
  marker.plate = {.color = kSafeColor, .radius = kMarkerSize, .borderWidth = 0.14f, .borderColor = engine::kWhite};
  marker.picture = engine::Picture::Icon("arrow-down-bold");
  marker.fadeDistance = kMarkerSeenFrom;
  marker.givesWay = true;
}

}  // namespace

void AddShelter(Land& land, float z, float halfWidth) {
  SceneObject& signs = engine::CreateObject("Shelter signs");
  // `side` picks an end along z for the ramp and rim, but an end along x for the watchtower.
  for (const float side : {1.0f, -1.0f}) {
    const engine::Pose face = RampFace(z, side);
    AddRamp(land, face, halfWidth);
    AddRim(land, z + side * (kHalfLength + kStripe.z / 2), halfWidth);
    land.props.AddModel(*engine::LoadModel("watchtower"), {side * (halfWidth + kTowerAside), kBankHeight, z},
                        -90 * side);
    for (const float x : kMarkerPlaces) {
      AddMarker(signs, {x, kMarkerHeight, z}, side);
      AddInscription(signs, {face.position + engine::kRight * x, face.rotation}, "SAFE", kRampLettering);
    }
  }
  // The floor runs under both ramps, so it is added after them and is not painted where they cover
  // it.
  land.AddGround({-halfWidth, z - kHalfLength}, {halfWidth, z + kHalfLength}, -kDepth, kSafeColor);
}

}  // namespace content
