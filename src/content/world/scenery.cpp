/*
 * Supplies the building blocks for world objects: solid structures, unseen walls, trigger volumes,
 * pads and signs. Colliders come from a model's solid blocks and take the layer the object has at
 * that moment, so callers set the layer first. The larger pieces build on the smaller ones, as a
 * pad is a moved volume and an inscription is a line laid flat.
 */
#include "content/world/scenery.h"

#include "content/palette.h"
#include "content/ui/theme.h"
#include "engine/graphics/model_library.h"
#include "game/brainrots/tag_manager.h"

namespace content {
namespace {

using engine::Bounds;
using engine::SceneObject;
using engine::Vec3;

constexpr float kInscriptionLift = 0.08f;
constexpr Bounds kPadVolume{{-1.5f, 0, -1.5f}, {1.5f, 2.5f, 1.5f}};

void AddSolid(SceneObject& object, const engine::Block& block) {
  const bool isRamp = block.shape == engine::BlockShape::Wedge;
  // An upright box can sit on the object itself with an offset. A ramp or a turned box needs a
  // child, whose rotation then turns the collider.
  if (!isRamp && block.turn == engine::kZero) {
    object.Add<engine::BoxCollider>(block.size, block.at);
    return;
  }
  SceneObject& part = object.AddChild("Solid", block.at);
  part.layer = object.layer;
  part.SetLocalRotation(engine::EulerRotation(block.turn));
  if (isRamp) {
    part.Add<engine::RampCollider>(block.size);
  } else {
    part.Add<engine::BoxCollider>(block.size);
  }
}

void AddSolids(SceneObject& object, const engine::Model& model) {
  for (const engine::Block& block : model.Blocks()) {
    if (block.solid) AddSolid(object, block);
  }
}

}  // namespace

engine::MeshRenderer& AddStructure(SceneObject& object, const engine::SharedModel& model) {
  AddSolids(object, *model);
  return object.Add<engine::MeshRenderer>(model);
}

void AddFence(SceneObject& parent, const Bounds& bounds) {
  SceneObject& fence = parent.AddChild("Fence", bounds.Centre());
  fence.layer = layers::kFence;
  // The corners may come in any order here, as abs removes negative sizes. AddVolume does not do
  // this, so its bounds must run from the lower to the upper corner.
  fence.Add<engine::BoxCollider>(glm::abs(bounds.Size()));
}

void AddFences(SceneObject& parent, const engine::Model& model) {
  SceneObject& fences = parent.AddChild("Fences");
  fences.layer = layers::kFence;
  AddSolids(fences, model);
}

SceneObject& AddVolume(SceneObject& parent, std::string name, const Bounds& bounds) {
  SceneObject& volume = parent.AddChild(std::move(name));
  volume.layer = layers::kZone;
  // The object stays at the parent's origin and only the collider is offset. AddPad relies on
  // this: moving the pad carries its volume along.
  volume.Add<engine::BoxCollider>(bounds.Size(), bounds.Centre(), engine::ColliderRole::Trigger);
  return volume;
}

SceneObject& AddPad(SceneObject& parent, std::string name, Vec3 at, engine::Color color) {
  SceneObject& pad = AddVolume(parent, std::move(name), kPadVolume);
  pad.SetLocalPosition(at);
  auto& disc = pad.AddChild("Disc").Add<engine::MeshRenderer>(engine::LoadModel("pad"));
  disc.castsShadow = false;
  PaintAccent(disc, color);
  return pad;
}

SceneObject& AddTag(SceneObject& parent, Vec3 at) {
  SceneObject& tag = parent.AddChild("Tag", at);
  tag.Add<game::TagControl>();
  return tag;
}

engine::WorldText& AddLine(SceneObject& parent, float height, std::string_view text, const Lettering& lettering) {
  const engine::TextStyle style{
      .size = lettering.size, .color = lettering.color, .outline = {0.12f, ui::CurrentTheme().ink, 0.05f}};
  auto& line = parent.AddChild("Line", engine::kUp * height).Add<engine::WorldText>(text, style);
  line.fadeDistance = lettering.seenFrom;
  line.givesWay = true;
  line.subjectRange = lettering.subjectRange;
  return line;
}

engine::WorldText& AddInscription(SceneObject& parent, const engine::Pose& pose, std::string_view text,
                                  const Lettering& lettering) {
  engine::WorldText& line = AddLine(parent, 0, text, lettering);
  // Undoes what AddLine has just set, since this text belongs to a surface.
  line.givesWay = false;
  // Moves the text 0.08 back towards the reader, so that it does not sink into the surface. A face
  // at z = 10 without rotation gets its text at 9.92.
  line.Object().SetLocalPosition(pose.position + pose.rotation * engine::kForward * -kInscriptionLift);
  line.Object().SetLocalRotation(pose.rotation);
  return line;
}

engine::Pose ReadPose(const engine::JsonNode& node) {
  return {node["at"].As<Vec3>(), engine::YawRotation(node["yaw"].Or(0.0f))};
}

}  // namespace content
