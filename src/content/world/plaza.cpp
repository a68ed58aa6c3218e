/*
 * Assembles the home area from the map's plaza entry. AddLand lays the ground, banks, hills,
 * fences and the home volume. The shops and stands then each place a building by its own entry and
 * hang pads, titles and game triggers on it, in coordinates of the building's own space. Last
 * comes a thin trigger line ahead of the bases, which reads the plaza's width again.
 */
#include "content/world/plaza.h"

#include "content/catalogs.h"
#include "content/ui/theme.h"
#include "content/world/brainrot_prefab.h"
#include "content/world/characters.h"
#include "content/world/course_rules.h"
#include "content/world/culling.h"
#include "content/world/land.h"
#include "content/world/scenery.h"
#include "engine/graphics/model_library.h"
#include "game/brainrots/brainrot_reward.h"
#include "game/zones/inventory_ui_trigger.h"
#include "game/zones/scene_helpers.h"
#include "game/zones/trigger_with_count_down.h"

namespace content {
namespace {

using engine::Color;
using engine::JsonNode;
using engine::SceneObject;
using engine::Vec3;

constexpr uint64_t kScatterSeed = 77;
constexpr int kPavingSlot = 1;
constexpr float kTitleSeenFrom = 140;
constexpr float kLargest = 300;
constexpr float kEntryLineAhead = 8;  ///< Of the bases' fronts.

// In a building's own space; it faces +z.
constexpr Vec3 kShopPad{0, 0, 4.6f};
constexpr Vec3 kBoothStage{0, 0, 2.5f};
constexpr engine::Bounds kVipVolume{{-4.4f, 0, -10.4f}, {4.4f, 7, 3.5f}};
constexpr Vec3 kVipPrize{0, 0, -6.5f};
constexpr float kVipRestock = 60;  ///< As long as a brainrot lives.

constexpr Color kSpeedColor = Color::FromHex(0xff9a1f);
constexpr Color kJumpColor = Color::FromHex(0x3fc23c);
constexpr Color kSkinColor = Color::FromHex(0xff6ac1);

void AddLand(const JsonNode& plaza, float courseHalfWidth, const Look& look) {
  // The lower limit leaves room for a bank beside the course, so the front banks below never get a
  // negative width.
  const float edge = plaza["halfWidth"].NumberIn(courseHalfWidth + kBankWidth, kLargest);
  const float depth = plaza["depth"].NumberIn(1, kLargest);
  const engine::SharedModel paving = engine::LoadModel("plaza_paving");
  const engine::SharedModel furniture = engine::LoadModel("plaza_furniture");

  Land land("Plaza", look, kScatterSeed);
  // The paving goes in before the lawn, because ground that earlier pieces cover is not painted.
  land.ground.AddModel(*paving, engine::kZero).SetMaterial(kPavingSlot, paving->Materials().at(kPavingSlot));
  land.AddLawn({-edge, 0}, {edge, depth});
  land.litter.AddModel(*engine::LoadModel("plaza_flowers"), engine::kZero);
  land.props.AddModel(*furniture, engine::kZero);
  land.AddBank({-edge, depth}, {edge, depth + kBankWidth}, 180);
  land.AddHills({-edge - kBankWidth, 0, depth + kBankWidth}, {edge + kBankWidth, 0, depth + kBankWidth},
                engine::kForward);
  // With a course half-width of 30 and an edge of 60, the front banks cover x from 42 to 60 on
  // either side and leave an opening 84 wide towards the course. On the negative side the corners
  // arrive with the larger x first, so AddBank must take them in either order.
  for (const float side : {1.0f, -1.0f}) {
    land.AddBank({side * edge, -kBankWidth}, {side * (edge + kBankWidth), depth + kBankWidth}, -90 * side);
    land.AddBank({side * (courseHalfWidth + kBankWidth), -kBankWidth}, {side * edge, 0}, 0);
  }
  SceneObject& object = land.Finish();
  AddFences(object, *furniture);

  // Music and safety share one trigger, which starts at the land's bottom and goes up to fence
  // height, so jumping does not leave it.
  SceneObject& home = AddVolume(object, "Home", {{-edge, kLandBottom, 0}, {edge, kFenceHeight, depth}});
  home.Add<game::MusicTriggerZone>();
  home.Add<game::SafeZoneTrigger>();
}

SceneObject& AddBuilding(std::string name, std::string_view model, const JsonNode& place) {
  SceneObject& building = engine::CreateObject(std::move(name));
  building.SetPose(ReadPose(place));
  AddStructure(building, engine::LoadModel(model));
  return building;
}

engine::WorldText& AddTitle(SceneObject& building, Vec3 at, std::string_view text, Color color) {
  return AddLine(AddTag(building, at), 0, text, {.size = 1.4f, .color = color, .seenFrom = kTitleSeenFrom});
}

/// A title that no rule of the game switches, and that can therefore be culled.
void AddShopTitle(SceneObject& building, Vec3 at, std::string_view text, Color color) {
  // AddLine puts the text on a child of the tag, so the text's parent is the tag, and the sign is
  // culled as a whole.
  CullSign(building, *AddTitle(building, at, text, color).Object().Parent(), kTitleSeenFrom);
}

void AddShops(const JsonNode& plaza) {
  constexpr Vec3 kOverAShop{0, 5.5f, 4.4f};
  SceneObject& speed = AddBuilding("Speed shop", "speed_shop", plaza["speedShop"]);
  AddShopTitle(speed, kOverAShop, "<icon=flash> Speed", ui::CurrentTheme().gold);
  SceneObject& speedPad = AddPad(speed, "Speed pad", kShopPad, kSpeedColor);
  speedPad.Add<game::SpeedShopTrigger>();
  engine::CreateObject("Tutorial shop").Add<game::ShopSpeed>().tutPoint = speedPad;

  SceneObject& jump = AddBuilding("Jump shop", "jump_shop", plaza["jumpShop"]);
  AddShopTitle(jump, kOverAShop, "<icon=arrow-up-bold> Jump", Color::FromHex(0x8ff55a));
  AddPad(jump, "Jump pad", kShopPad, kJumpColor).Add<game::JumpShopUITrigger>();
}

/// The pad sinks into the stage while the player stands on it.
void AddSkinBooth(const JsonNode& place) {
  SceneObject& booth = AddBuilding("Skin booth", "skin_booth", place);
  AddShopTitle(booth, {0, 5.6f, 3}, "<icon=tshirt-crew> Skins", Color::FromHex(0xffa8dd));
  SceneObject& pad = AddPad(booth, "Skin pad", kBoothStage, kSkinColor);
  auto& trigger = pad.Add<game::InventoryUITrigger>();
  trigger.teleportPoint = pad;
  trigger.virtualCamera = AddPortraitCamera(pad);
  // The name must match the child that AddPad creates.
  trigger.triggerZone = pad.Find("Disc");
  trigger.pointA = pad;
  // The two points are the pad itself and a spot 0.2 below it.
  trigger.pointB = pad.AddChild("Sunk", engine::kDown * 0.2f);
}

void AddRewardStand(const JsonNode& plaza) {
  SceneObject& stand = AddBuilding("Reward stand", "reward_stand", plaza["rewardStand"]);
  AddShopTitle(stand, {0, 6.4f, 0}, "<icon=gift> Reward", Color::FromHex(0xe3a1ff));
  auto& reward = stand.Add<game::BrainrotReward>();
  reward.brainrotPrefab = BrainrotPrefab();
  reward.listDataSO = &GameCatalogs().brainrots;
  for (size_t i = 0; i < catalog::kRarityNames.size(); ++i) {
    // A rarity without a weight gets no entry in the list. The range check keeps the value well
    // inside an int.
    if (const JsonNode weight = plaza["rewardWeights"][catalog::kRarityNames[i]]) {
      reward.rarityWeights.push_back(
          {static_cast<catalog::BrainrotRarity>(i), static_cast<int>(weight.IntegerIn(0, 1'000'000))});
    }
  }
}

void AddVipRoom(const JsonNode& plaza, int cap) {
  SceneObject& room = AddBuilding("VIP room", "vip_room", plaza["vipRoom"]);
  AddFences(room, *engine::LoadModel("vip_cage"));
  auto& door = AddVolume(room, "VIP volume", kVipVolume).Add<game::TriggerVipDoor>();
  door.doorObject = room.AddChild("Door");
  // The layer has to be set before AddStructure, which copies it to the child objects it makes for
  // turned or sloping blocks. Set afterwards, those would keep the old layer.
  door.doorObject->layer = layers::kFence;
  AddStructure(*door.doorObject, engine::LoadModel("vip_door"));
  // This title bypasses AddShopTitle and its culling, because the door trigger holds both the text
  // and its tag for the countdown.
  door.countDownText = AddTitle(room, {0, 6.1f, 1.6f}, "Vip", ui::CurrentTheme().gold);
  door.countDownZone = door.countDownText->Object().Parent();

  const auto rarity = plaza["vipRarity"].AsEnum<catalog::BrainrotRarity>(catalog::kRarityNames);
  // The single number fills both parts of the vector, so the two are equal and leave no spread.
  game::BrainrotZoneSpawner& prize = AddBrainrotSpawner(room, rarity, engine::Vec2(kVipRestock));
  prize.maxAliveObjects = cap;
  prize.spawnTransforms = {room.AddChild("Prize", kVipPrize)};
}

}  // namespace

void AddPlaza(const JsonNode& map, const Look& look) {
  const JsonNode plaza = map["plaza"];
  AddLand(plaza, map["course"]["halfWidth"].As<float>(), look);
  AddShops(plaza);
  AddSkinBooth(plaza["skinBooth"]);
  AddRewardStand(plaza);
  AddVipRoom(plaza, map["zoneCap"].As<int>());

  // AddLand has already read this value with its range check, so it must run first for the plain
  // read here to be enough.
  const auto edge = plaza["halfWidth"].As<float>();
  // With a front at 20, the trigger fills z from 12 to 13. It spans the plaza's full width, so
  // nobody can walk round it.
  const float entry = map["bases"]["front"].As<float>() - kEntryLineAhead;
  AddVolume(engine::CreateObject("Base entry"), "Line", {{-edge, 0, entry}, {edge, kFenceHeight, entry + 1}})
      .Add<game::SuccessUITrigger>();
}

}  // namespace content
