/*
 * Builds the row of bases and wires their game components together. AddBases checks the map's data
 * and places the bases; AddBase then assembles one of them from three floors of slots, its signs,
 * two pads and a volume that notices visitors. All parts are children of the base's object, so
 * their positions are relative to the middle of its front. The upper floors, the pads and the home
 * sign are built at once but start inactive, and WarehouseControl holds references to them.
 */
#include "content/world/bases.h"

#include "content/catalogs.h"
#include "content/climbing_props.h"
#include "content/palette.h"
#include "content/ui/theme.h"
#include "content/world/brainrot_prefab.h"
#include "content/world/characters.h"
#include "content/world/scenery.h"
#include "engine/graphics/model_library.h"
#include "game/bases/base_pads.h"
#include "game/bases/warehouse_slot_interact.h"
#include "game/brainrots/tag_manager.h"
#include "game/hud/readouts.h"
#include "game/zones/player_zones.h"

namespace content {
namespace {

using engine::Color;
using engine::SceneObject;
using engine::Vec3;
using game::WarehouseControl;

// As in assets/models/bases.json. A base's origin is the middle of its front, and it reaches back along +z.
constexpr float kFloorHeight = 6.5f;
constexpr float kHalfWidth = 6.5f;
constexpr float kDepth = 39;
constexpr float kFrontEdge = -0.2f;
constexpr float kLadderAside = 5.4f;

constexpr int kSlotRows = 5;
constexpr Vec3 kFirstSlot{4.5f, 0, 3.6f};
constexpr float kRowSpacing = 4.1f;
constexpr float kPedestalHeight = 0.2f;
constexpr engine::Bounds kPlaceVolume{{-2, 0, -1.8f}, {2, 2.5f, 3.2f}};
constexpr engine::Bounds kCollectVolume{{-1.4f, 0, 1.6f}, {1.4f, 2, 3.4f}};
// One more than the prompt priority of a brainrot's own reach, so the two differ where a slot's
// volume and a held brainrot overlap.
constexpr int kPlacePriority = 2;
constexpr float kSlotDrawDistance = 70;
constexpr float kMoneyRange = 10;

constexpr Vec3 kSpawnPoint{0, 0, -5.5f};
constexpr Vec3 kUpgradePad{4.6f, 0, -4};
constexpr Vec3 kRebirthPad{-4.6f, 0, -4};
constexpr float kPadTagHeight = 1.1f;
constexpr Color kMoneyColor = Color::FromHex(0x8ff55a);
constexpr Color kUpgradeColor = Color::FromHex(0x45c4ff);
constexpr Color kRebirthColor = Color::FromHex(0xb36bff);

void AddFlatModel(SceneObject& object, std::string_view model) {
  auto& renderer = object.Add<engine::MeshRenderer>(engine::LoadModel(model));
  renderer.castsShadow = false;
  renderer.drawDistance = kSlotDrawDistance;
}

/// It faces the aisle, with its collect pad in front of it.
game::WarehouseSlot& AddSlot(SceneObject& floor, int row, float side) {
  // Side is -1 or 1. Row 4 on side 1 stands at x 4.5 and z 3.6 + 4 * 4.1 = 20.
  SceneObject& object = floor.AddChild("Slot", {side * kFirstSlot.x, 0, kFirstSlot.z + row * kRowSpacing});
  // Turns the slot's +z towards the aisle. On side 1 the collect pad, at 1.6 to 3.4 in front of
  // the slot, then covers x 1.1 to 2.9.
  object.SetLocalRotation(engine::YawRotation(-90 * side));
  AddFlatModel(object, "slot");
  auto& slot = object.Add<game::WarehouseSlot>();
  slot.upgradeDataSO = &GameCatalogs().upgrades;
  slot.brPosition = object.AddChild("Anchor", engine::kUp * kPedestalHeight);

  slot.interactable = AddVolume(object, "Place pad", kPlaceVolume);
  AddFlatModel(*slot.interactable, "place_mark");
  auto& place = slot.interactable->Add<game::WarehouseSlotInteract>();
  place.warehouseSlot = slot;
  place.priority = kPlacePriority;

  SceneObject& collect = AddVolume(object, "Collect pad", kCollectVolume);
  // Money is collected by stepping on the pad: the trigger calls the slot directly, without a
  // prompt.
  collect.Add<game::DetectTriigger>().onTrigger.Add(&slot, &game::WarehouseSlot::CollectMoney);
  slot.collectCollider = collect.Get<engine::Collider>();
  auto& money = AddLine(collect, 0, "", {.size = 0.5f, .color = kMoneyColor, .subjectRange = kMoneyRange});
  // Above the middle of the collect pad, at z 2.5. The height of the volume's centre is dropped
  // and replaced by 0.6.
  money.Object().SetLocalPosition(engine::Flat(kCollectVolume.Centre()) + engine::kUp * 0.6f);
  money.Object().Add<game::TagControl>();
  slot.collectTxt = money;
  return slot;
}

// Adds one storey with its ten slots. Level 0 is the ground floor, which stays active and gets
// neither fences nor ladder.
SceneObject& AddFloor(WarehouseControl& base, int level, Color color) {
  SceneObject& floor = base.Object().AddChild("Floor", engine::kUp * (kFloorHeight * level));
  engine::MeshRenderer& structure = AddStructure(floor, engine::LoadModel(level == 0 ? "base_ground" : "base_floor"));
  structure.castsShadow = level > 0;
  PaintAccent(structure, color);
  for (int row = 0; row < kSlotRows; ++row) {
    // The order of the list gives each slot its index: level * 10 + row * 2, plus 1 on the
    // positive side. Level 1, row 2, side 1 is number 15. This holds as long as the floors are
    // added from the bottom up.
    for (const float side : {-1.0f, 1.0f}) base.slots.emplace_back(AddSlot(floor, row, side));
  }
  if (level == 0) return floor;

  // The front is left open, for the ladders and for jumping off.
  for (const float x : {-kHalfWidth, kHalfWidth}) AddFence(floor, {{x - 0.1f, 0, 0}, {x + 0.1f, kFloorHeight, kDepth}});
  AddFence(floor, {{-kHalfWidth, 0, kDepth}, {kHalfWidth, kFloorHeight, kDepth + 0.2f}});
  const float height = kFloorHeight * level;
  // The foot is lowered by the floor's own height, so both ladders start on the ground: the one to
  // level 2 hangs from 13 down to 0. They stand on opposite sides to keep clear of each other.
  SceneObject& ladder = AddLadder(floor, {{level == 1 ? -kLadderAside : kLadderAside, -height, kFrontEdge}}, height);
  ladder.Get<engine::MeshRenderer>()->castsShadow = false;
  // Takes the floor's slots, fences and ladder with it, since they are all its children.
  floor.SetActive(false);
  return floor;
}

void AddSigns(WarehouseControl& base, Color color) {
  base.avaTag = AddTag(base.Object(), {0, kFloorHeight + 0.4f, -0.6f});
  base.avatarImg = base.avaTag->AddChild("Owner", engine::kUp * 1.1f).Add<engine::WorldPicture>(engine::Vec2(2.4f));
  base.avatarImg->plate = {.color = color, .radius = 1.2f, .borderWidth = 0.14f, .borderColor = engine::kWhite};
  base.avatarImg->fadeDistance = 110;
  base.avatarImg->givesWay = true;
  base.nameTag = AddLine(*base.avaTag, -0.6f, "", {.size = 1.2f, .seenFrom = 110});

  // At a height of 23, which clears the top of the third storey at 19.5.
  base.iconBase = AddTag(base.Object(), {0, 3 * kFloorHeight + 3.5f, -0.6f});
  auto& home = base.iconBase->Add<engine::WorldPicture>(engine::Vec2(5));
  home.picture = engine::Picture::Icon("home");
  home.tint = ui::CurrentTheme().gold;
  home.outline = {0.08f, ui::CurrentTheme().ink};
  home.fadeDistance = 320;
  home.givesWay = true;
  base.iconBase->SetActive(false);
}

void AddUpgradePad(WarehouseControl& base, const engine::JsonNode& prices) {
  base.upgradeBase = AddPad(base.Object(), "Upgrade pad", kUpgradePad, kUpgradeColor);
  auto& control = base.upgradeBase->Add<game::UpgradeBaseControl>();
  control.warehouseControl = base;
  const std::vector<engine::JsonNode> entries = prices.Items();
  // Must come before the loop, which writes to the control's prices with the indices of the list
  // from the map.
  if (entries.size() != control.upgradePrices.size()) prices.Fail("a list of 20 prices");
  for (size_t i = 0; i < entries.size(); ++i)
    control.upgradePrices[i] = entries[i].IntegerIn(0, std::numeric_limits<int64_t>::max());

  // A child of the pad, so it appears and disappears together with it.
  SceneObject& tag = AddTag(*base.upgradeBase, engine::kUp * kPadTagHeight);
  AddLine(tag, 0.95f, "<icon=plus-box> Slot", {});
  control.priceTxt = AddLine(tag, 0.42f, "", {.color = kMoneyColor});
  control.slotTxt = AddLine(tag, 0, "", {.size = 0.36f});
  base.upgradeBase->Add<game::UpgradeBaseInteract>().upgrade = control;
  base.upgradeBase->SetActive(false);
}

void AddRebirthPad(WarehouseControl& base) {
  base.rebirthBase = AddPad(base.Object(), "Rebirth pad", kRebirthPad, kRebirthColor);
  base.rebirthBase->Add<game::UpgradeRebirthInteract>();
  base.rebirthBase->SetActive(false);

  // Unlike the upgrade pad's tag, this one hangs on the base and not on the pad. Showing or hiding
  // the rebirth pad leaves it as it is, so it has to be switched separately.
  base.rebirthCanvas = AddTag(base.Object(), kRebirthPad + engine::kUp * kPadTagHeight);
  AddLine(*base.rebirthCanvas, 0.95f, "<icon=autorenew> Rebirth", {});
  auto& readout = base.rebirthCanvas->Add<game::RebirthText>();
  readout.upgradeDataSO = &GameCatalogs().upgrades;
  readout.rebirthValueText = AddLine(*base.rebirthCanvas, 0.42f, "", {.color = ui::CurrentTheme().gold});
  readout.rebirthLevelText = AddLine(*base.rebirthCanvas, 0, "", {.size = 0.36f});
  base.rebirthCanvas->SetActive(false);
}

WarehouseControl& AddBase(Vec3 front, Color color, const engine::JsonNode& slotPrices) {
  SceneObject& object = engine::CreateObject("Base", front);
  auto& base = object.Add<WarehouseControl>();
  base.listDataSo = &GameCatalogs().brainrots;
  base.upgradeDataSO = &GameCatalogs().upgrades;
  base.brainrotPrefab = BrainrotPrefab();
  base.spawnPos = object.AddChild("Spawn", kSpawnPoint);
  // Faces away from the base, which lies behind the spawn point along +z.
  base.spawnPos->SetLocalRotation(engine::YawRotation(180));

  // From the ground up, because the slots are numbered in the order in which they are added.
  AddFloor(base, 0, color);
  base.floor2 = AddFloor(base, 1, color);
  base.floor3 = AddFloor(base, 2, color);
  AddSigns(base, color);
  AddUpgradePad(base, slotPrices);
  AddRebirthPad(base);
  // Covers all three storeys from the start, whether or not the upper ones are active.
  AddVolume(object, "Visit", {{-kHalfWidth, 0, 0}, {kHalfWidth, 3 * kFloorHeight, kDepth}})
      .Add<game::BaseTracking>()
      .control = base;
  return base;
}

}  // namespace

void AddBases(game::GameControl& control, const engine::JsonNode& bases, const engine::Prefab& bot) {
  constexpr int kCount = game::GameControl::kBaseCount;
  const auto colors = bases["colors"].AsList<Color>();
  // Checked up front, as the loop below takes one colour for each base by index.
  if (colors.size() != kCount) bases["colors"].Fail("a list of seven colours");

  for (int index = 0; index < kCount; ++index) {
    // Centres the row on x 0: with seven bases and a pitch of 20 they stand at -60, -40 and so on
    // up to 60. The least pitch allowed is the width of a base, so neighbours cannot overlap.
    const Vec3 front{(index - (kCount - 1) / 2.0f) * bases["pitch"].NumberIn(2 * kHalfWidth, 100), 0,
                     bases["front"].NumberIn(10, 200)};
    WarehouseControl& base = AddBase(front, colors[index], bases["slotPrices"]);
    // Equals the base's position in listBase, provided that the list is empty beforehand.
    base.indexWarehouse = index;
    base.player = PlayerPrefab();
    base.botPrefab = bot;
    control.listBase.emplace_back(base);
  }
}

}  // namespace content
