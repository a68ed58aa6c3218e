/*
 * Gives a skin its two looks from one model: a still portrait with altered proportions for the
 * inventory, and a prefab that builds the full figure. Both use the same optional tint, so the
 * picture matches what the player wears.
 */
#include "content/skin_looks.h"

#include "content/figure.h"
#include "content/palette.h"
#include "engine/graphics/model_library.h"

namespace content {
namespace {

constexpr engine::Vec3 kNeck{0, 1.45f, 0};
constexpr float kHipHeight = 0.86f;
constexpr float kPortraitHeadScale = 1.6f;
constexpr float kPortraitLegScale = 0.5f;

bool IsOnALeg(const engine::Block& block) {
  return block.bone.find("Leg") != std::string::npos || block.bone.starts_with("foot");
}

/// The figure with a large head and short legs, so that the face can be read in a small cell.
engine::SharedModel Caricature(const engine::Model& figure, engine::SharedMaterial material) {
  engine::ModelBuilder caricature;
  caricature.SetMaterial(0, std::move(material));
  for (engine::Block block : figure.Blocks()) {
    if (IsOnALeg(block)) {
      // Shrinks towards the hip, which stays in place so the legs remain attached: a block at 0.46
      // moves to 0.66.
      block.at.y = kHipHeight + (block.at.y - kHipHeight) * kPortraitLegScale;
      block.size.y *= kPortraitLegScale;
    } else if (block.bone == "head") {
      // Scaling about the neck makes the head grow upwards and outwards without leaving the body.
      block.at = kNeck + (block.at - kNeck) * kPortraitHeadScale;
      block.size *= kPortraitHeadScale;
    }
    // Must follow the tests above, which read the bone. The portrait is a plain model without
    // joints.
    block.bone.clear();
    caricature.Add(block);
  }
  return caricature.Build();
}

}  // namespace

void DressSkin(catalog::ItemSO& item, const engine::JsonNode& entry) {
  const std::string model = entry["model"].Or(item.id);
  const std::optional<engine::Color> tint =
      entry["tint"] ? std::optional(entry["tint"].As<engine::Color>()) : std::nullopt;
  item.sprite =
      engine::Picture::Portrait(Caricature(*engine::LoadModel(model), tint ? PooledMaterial(*tint) : nullptr));
  // Captures copies, because the prefab is built later, when `entry` may be gone.
  item.prefab = {item.name, [model, tint](engine::SceneObject& root) {
                   engine::JointedRenderer& figure = AddFigureBody(root, model);
                   if (tint) TintFromPool(figure, *tint);
                 }};
}

}  // namespace content
