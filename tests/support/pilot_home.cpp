/*
 * Moves the player about the bases and shops, and works the slots and pads there. Places inside
 * the base are given in its own space and turned into world positions by `InBase`. Every errand
 * first settles the floor or the plaza lane, then runs to its target and uses the thumbs or walks
 * into a pad.
 */
#include "game/zones/trigger_zone_with_delay.h"
#include "support/pilot.h"

namespace support {
namespace {

using engine::Vec3;

constexpr int kSlotsOnAFloor = 10;
constexpr float kFloorHeight = 6.5f;
constexpr float kBaseHalfWidth = 6.5f;
constexpr float kHoldTime = 1.5f;
constexpr float kOpenHalfWidth = 36;  ///< The plaza's buildings stand outside it.

// In a base's own space.
constexpr Vec3 kForecourt{0, 0, -5};
constexpr Vec3 kAisleEnd{0, 0, 21};
constexpr std::array kWayUp{kAisleEnd, Vec3{0, 0, 37}, Vec3{4.5f, 0, 37}, Vec3{4.5f, 0, 21.5f}};
constexpr float kCollectLane = 1.7f;

Vec3 InBase(Vec3 place) { return Pilot::Base().Object().PointToWorld(place); }
// Heights round to the nearest floor: y = 6 counts as floor 1, y = 3 as floor 0.
int CurrentFloor() { return std::max(0, static_cast<int>(std::lround(Pilot::Position().y / kFloorHeight))); }

}  // namespace

void Pilot::GoToFloor(int floor) {
  // There is no direct way down: from floor 2 to floor 1 the pilot leaves by the forecourt, comes
  // in again and climbs once.
  if (floor < CurrentFloor()) RunTo(InBase(kForecourt));
  if (Position().z < InBase(engine::kZero).z) {
    GoToPlaza(InBase(engine::kZero).x);
    RunPast(Base().SpawnPosition());
  }
  for (int level = CurrentFloor(); level < floor; ++level) {
    for (const Vec3 corner : kWayUp) RunTo(InBase(corner));
  }
}

void Pilot::GoToSlot(int slot) {
  GoToFloor(slot / kSlotsOnAFloor);
  RunTo(Base().Slots().at(slot)->Object().Position());
}

void Pilot::GoToPlaza(float x) {
  const float z = InBase(kForecourt).z;
  if (Position().z > InBase(engine::kZero).z) {
    // Inside its own base the pilot comes out along the middle; elsewhere it keeps its x.
    const bool isOwnBase = std::abs(Position().x - InBase(engine::kZero).x) < kBaseHalfWidth;
    RunPast({isOwnBase ? InBase(engine::kZero).x : Position().x, 0, z});
  }
  // A run from x = 0 to x = 50 goes by x = 36, the edge of the open ground, on the forecourt's
  // line.
  if (std::abs(Position().x) > kOpenHalfWidth || std::abs(x) > kOpenHalfWidth) {
    RunPast({std::clamp(x, -kOpenHalfWidth, kOpenHalfWidth), 0, z});
  }
  RunPast({x, 0, z});
}

void Pilot::Place() {
  GoToSlot(Base().BaseData().GetFirstEmptySlotIndex());
  thumbs.Tap("Interact");
  ClosePanels();
}

void Pilot::Sell(int slot) {
  GoToSlot(slot);
  thumbs.Hold("Sell", kHoldTime);
}

void Pilot::Collect() {
  // Trailing free slots are cut off, but gaps before the last brainrot still count. With 13 used,
  // the second floor is walked from slot 10 to slot 12; an empty base is not walked at all.
  int used = static_cast<int>(Base().Slots().size());
  while (used > 0 && !Base().Slots()[used - 1]->Brainrot()) --used;
  for (int first = 0; first < used; first += kSlotsOnAFloor) {
    GoToFloor(first / kSlotsOnAFloor);
    const float front = Base().Slots()[first]->Object().LocalPosition().z;
    const float back = Base().Slots()[std::min(used, first + kSlotsOnAFloor) - 1]->Object().LocalPosition().z;
    RunPast(InBase({-kCollectLane, 0, front}));
    RunPast(InBase({-kCollectLane, 0, back}));
    RunPast(InBase({kCollectLane, 0, back}));
    RunTo(InBase({kCollectLane, 0, front}));
  }
}

void Pilot::BuySlot() {
  if (CurrentFloor() > 0) RunTo(InBase(kForecourt));
  RunTo(Base().upgradeBase->Position());
  thumbs.Tap("Interact");
}

void Pilot::OpenSpeedShop() { Visit(PlaceOf<game::SpeedShopTrigger>(), "SpeedShopUI"); }
void Pilot::OpenJumpShop() { Visit(PlaceOf<game::JumpShopUITrigger>(), "JumpShopUI"); }

void Pilot::Visit(Vec3 pad, std::string_view panel) {
  // A pad at x = 40 is approached along x = 36, and entered only at its own z.
  const float x = std::clamp(pad.x, -kOpenHalfWidth, kOpenHalfWidth);
  GoToPlaza(x);
  RunPast({x, 0, pad.z});
  RunInto(pad, panel);
}

}  // namespace support
