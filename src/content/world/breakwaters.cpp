/*
 * Puts walls across the course at the places that the plan lists. The height of each follows from
 * the jump upgrade's value at its level, and the mesh, the collider and the signs are all derived
 * from that one height.
 */
#include "content/world/breakwaters.h"

#include <fmt/format.h>

#include "content/catalogs.h"
#include "content/world/scenery.h"

namespace content {
namespace {

using engine::Color;
using engine::SceneObject;

constexpr float kPlainJump = 1.2f;
constexpr float kClearance = 0.05f;
constexpr float kThickness = 1.6f;
constexpr float kBlockLength = 4;
constexpr float kCopingHeight = 0.4f;
constexpr float kSignSpacing = 22;
constexpr std::array kStoneColors{Color::FromHex(0x7d8aa8), Color::FromHex(0x8e9bb8)};
constexpr std::array kCopingColors{Color::FromHex(0xf2424f), Color::FromHex(0xfffaf0)};

engine::SharedModel WallModel(float halfWidth, float height) {
  engine::ModelBuilder wall;
  // Rounds down and then stretches the blocks to fill the width: 62 gives 15 blocks of about 4.13.
  // The wall must be at least one block wide.
  const int count = static_cast<int>(2 * halfWidth / kBlockLength);
  const float length = 2 * halfWidth / count;
  const float stone = height - kCopingHeight;
  for (int i = 0; i < count; ++i) {
    const float x = (i + 0.5f) * length - halfWidth;
    wall.AddBox({x, stone / 2, 0}, {length, stone, kThickness}, kStoneColors[i % 2]);
    wall.AddBox({x, stone + kCopingHeight / 2, 0}, {length, kCopingHeight, kThickness}, kCopingColors[i % 2]);
  }
  return wall.Build();
}

void AddSigns(SceneObject& wall, float height, int jumpLevel) {
  for (const float x : {-kSignSpacing, 0.0f, kSignSpacing}) {
    // On the wall's +z side, halfway up the stone and below the coping.
    const engine::Pose face{{x, (height - kCopingHeight) / 2, kThickness / 2}, engine::YawRotation(180)};
    AddInscription(wall, face, fmt::format("<icon=arrow-up-bold> Jump {}", jumpLevel),
                   {.size = 0.55f * height, .seenFrom = 130});
  }
}

}  // namespace

void AddBreakwaters(const CoursePlan& plan) {
  for (const auto& [z, jumpLevel] : plan.breakwaters) {
    // The clearance keeps the top just under the jump's reach. A value of 2 gives 1.2 + 2 - 0.05 =
    // 3.15.
    const float height =
        kPlainJump + GameCatalogs().upgrades.GetValue(catalog::UpgradeType::Jump, jumpLevel) - kClearance;
    SceneObject& wall = engine::CreateObject("Breakwater", engine::kForward * z);
    wall.Add<engine::MeshRenderer>(WallModel(plan.halfWidth, height));
    wall.Add<engine::BoxCollider>(engine::Vec3(2 * plan.halfWidth, height, kThickness), engine::kUp * (height / 2));
    AddSigns(wall, height, jumpLevel);
  }
}

}  // namespace content
