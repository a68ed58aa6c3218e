/*
 * Bakes colours into a copy of a figure's model and leaves the original as it is.
 * FillColorFromMaterialSlot and CreateColoredCopy first call SyncSubmeshColorsWithRenderer, which
 * gives submeshColors an entry for each material slot; Colored indexes that list without a check
 * and depends on this. Figure returns null when there is no renderer or no model, and the public
 * methods then stop.
 */
#include "art/authoring/skinned_vertex_color_duplicator.h"

#include "art/palette/slot_colors.h"
#include "engine/scene/prefab.h"

namespace art {
namespace {

using engine::SceneObject;

// Copies the objects but not their components, and leaves the root's name to the caller.
void CopyTree(const SceneObject& source, SceneObject& copy) {
  copy.tag = source.tag;
  copy.layer = source.layer;
  copy.SetLocalPose({source.LocalPosition(), source.LocalRotation()});
  copy.SetLocalScale(source.LocalScale());
  copy.SetActive(source.Active());
  for (const SceneObject* child : source.Children()) CopyTree(*child, copy.AddChild(child->name));
}

}  // namespace

void SkinnedVertexColorDuplicator::SyncSubmeshColorsWithRenderer() {
  const engine::JointedRenderer* figure = Figure();
  if (!figure) return;
  submeshColors.resize(figure->GetModel()->Materials().size(), engine::kWhite);
  for (engine::Color& color : submeshColors) {
    // Transparent black counts as unset, so a slot can't be baked in that colour.
    if (IsSameColor(color, engine::kClear)) color = engine::kWhite;
  }
}

void SkinnedVertexColorDuplicator::FillColorFromMaterialSlot(int slotIndex) {
  SyncSubmeshColorsWithRenderer();
  const engine::JointedRenderer* figure = Figure();
  if (!figure || slotIndex < 0 || slotIndex >= std::ssize(submeshColors)) return;
  // The first property with a colour wins; if neither has one, the entry stays as it was.
  for (const char* property : {kBaseColorName, "_Color"}) {
    if (const auto color = TryGetCurrentMaterialColor(*figure, slotIndex, engine::PropertyIdOf(property))) {
      submeshColors[slotIndex] = *color;
      return;
    }
  }
}

SceneObject* SkinnedVertexColorDuplicator::CreateColoredCopy() {
  SyncSubmeshColorsWithRenderer();
  const engine::JointedRenderer* figure = Figure();
  if (!figure) return nullptr;

  const auto build = [&](SceneObject& copy) {
    CopyTree(Object(), copy);
    copy.Add<engine::JointedRenderer>(Colored(*figure->GetModel())).SetMaterials(figure->Materials());
  };
  return &engine::Instantiate({Object().name + "_VCopy", build}, Object().Parent());
}

engine::JointedRenderer* SkinnedVertexColorDuplicator::Figure() const {
  auto* figure = Object().Get<engine::JointedRenderer>();
  return figure && figure->GetModel() ? figure : nullptr;
}

engine::SharedModel SkinnedVertexColorDuplicator::Colored(const engine::Model& model) const {
  engine::ModelBuilder builder;
  // Blocks and sheets are copied by value, so recolouring them does not touch the shared model. A
  // block has one colour, a sheet one for each point of its profile.
  for (engine::Block block : model.Blocks()) {
    block.color = submeshColors[block.slot];
    builder.Add(block);
  }
  for (engine::Sheet sheet : model.Sheets()) {
    for (engine::Sheet::Point& point : sheet.profile) point.color = submeshColors[sheet.slot];
    builder.Add(sheet);
  }
  for (int slot = 0; slot < std::ssize(model.Materials()); ++slot) builder.SetMaterial(slot, model.Materials()[slot]);
  return builder.Build(model.Name() + "_VC_Clone");
}

}  // namespace art
