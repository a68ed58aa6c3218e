#include "content/world/land.h"

#include "content/world/scenery.h"

namespace content {
namespace {

using engine::Vec2;
using engine::Vec3;

constexpr float kTileContrast = 0.035f;
constexpr float kTilesToAUnit = 0.25f;
constexpr float kPropSpacing = 8;
constexpr float kGroundForEachLitter = 130;  ///< Square units.
constexpr float kPropDrawDistance = 260;

constexpr float kSeaLevel = -3;
constexpr float kSeaSize = 1400;
constexpr engine::Color kSeaColor = engine::Color::FromHex(0x22b0e8);

engine::Bounds Between(Vec2 corner, Vec2 opposite, float bottom, float top) {
  const Vec2 low = glm::min(corner, opposite);
  const Vec2 high = glm::max(corner, opposite);
  return {{low.x, bottom, low.y}, {high.x, top, high.y}};
}

}  // namespace

Land::Land(std::string name, uint64_t seed) : object_(engine::CreateObject(std::move(name))), random_(seed) {
  ground.SetMaterial(0,
                     engine::MakeMaterial({.name = "Ground", .tiles = kTileContrast, .uvScale = Vec2(kTilesToAUnit)}));
}

void Land::AddGround(Vec2 corner, Vec2 opposite, float height, engine::Color color) {
  const engine::Bounds slab = Between(corner, opposite, kLandBottom, height);
  ground.Add(engine::Block{.at = slab.Centre(), .size = slab.Size(), .color = color, .solid = true});
}

void Land::AddBank(Vec2 corner, Vec2 opposite, engine::Color color, std::span<const engine::SharedModel> row,
                   float facing) {
  AddGround(corner, opposite, kBankHeight, color);
  AddFence(object_, Between(corner, opposite, kLandBottom, kFenceHeight));

  const engine::Bounds top = Between(corner, opposite, kBankHeight, kBankHeight);
  const Vec3 along = top.Size().x > top.Size().z ? engine::kRight : engine::kForward;
  const Vec3 across = glm::cross(engine::kUp, along);
  const float length = glm::dot(top.Size(), along);
  const int count = static_cast<int>(length / kPropSpacing);
  for (int i = 0; i < count; ++i) {
    const float share = (i + random_.Float(0.3f, 0.7f)) / count - 0.5f;
    const float aside = random_.Float(-0.2f, 0.2f) * kBankWidth;
    const engine::Model& prop = *row[random_.Index(row.size())];
    const float yaw = facing + random_.Float(-35, 35);
    props.AddModel(prop, top.Centre() + along * (share * length) + across * aside, yaw, random_.Float(0.9f, 1.35f));
  }
}

void Land::Strew(Vec2 corner, Vec2 opposite, std::span<const engine::SharedModel> litter) {
  const engine::Bounds area = Between(corner, opposite, 0, 0);
  const int count = static_cast<int>(area.Size().x * area.Size().z / kGroundForEachLitter);
  for (int i = 0; i < count; ++i) {
    const Vec3 at{random_.Float(area.min.x + 1, area.max.x - 1), 0, random_.Float(area.min.z + 1, area.max.z - 1)};
    const engine::Model& piece = *litter[random_.Index(litter.size())];
    ground.AddModel(piece, at, random_.Float(0, 360));
  }
}

engine::SceneObject& Land::Finish() {
  AddStructure(object_, ground.Build()).castsShadow = false;
  object_.AddChild("Props").Add<engine::MeshRenderer>(props.Build()).drawDistance = kPropDrawDistance;
  return object_;
}

void AddSea() {
  engine::ModelBuilder sea;
  sea.SetMaterial(0, engine::MakeMaterial({.name = "Sea", .shader = engine::Shader::Water, .uvScale = Vec2(0.3f)}));
  sea.Add(engine::Sheet{.profile = {{-kSeaSize, kSeaLevel, kSeaColor}, {kSeaSize / 3, kSeaLevel, kSeaColor}},
                        .width = kSeaSize});
  engine::CreateObject("Sea").Add<engine::MeshRenderer>(sea.Build()).castsShadow = false;
}

}  // namespace content
