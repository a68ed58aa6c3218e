#pragma once

#include "content/layers.h"
#include "engine/core/json.h"
#include "engine/graphics/model_renderer.h"
#include "engine/graphics/world_sign.h"
#include "engine/physics/colliders.h"

namespace content {

// The pieces that the whole world is put together from.

/// Draws the model on the object, and gives each of its solid blocks a collider on the object's layer.
engine::MeshRenderer& AddStructure(engine::SceneObject& object, const engine::SharedModel& model);

/// An unseen wall.
void AddFence(engine::SceneObject& parent, const engine::Bounds& bounds);
/// The model's solid blocks as unseen walls, which the camera passes through.
void AddFences(engine::SceneObject& parent, const engine::Model& model);
/// A child with a trigger volume that fills `bounds`, which is given in the parent's space.
engine::SceneObject& AddVolume(engine::SceneObject& parent, std::string name, const engine::Bounds& bounds);
/// A round, coloured pad with a trigger volume over it.
engine::SceneObject& AddPad(engine::SceneObject& parent, std::string name, engine::Vec3 at, engine::Color color);

/// A child that keeps facing the camera, for texts and pictures.
engine::SceneObject& AddTag(engine::SceneObject& parent, engine::Vec3 at);

struct Lettering {
  float size = 0.5f;
  engine::Color color = engine::kWhite;
  float seenFrom = 45;                     ///< The distance at which it has faded out.
  float subjectRange = engine::kInfinity;  ///< The same, from the player.
};
/// A line of outlined text, `height` above its parent's origin. It never hides the player.
engine::WorldText& AddLine(engine::SceneObject& parent, float height, std::string_view text,
                           const Lettering& lettering);

/// Text that lies on a surface, which is at `pose` and is looked at along its +z.
engine::WorldText& AddInscription(engine::SceneObject& parent, const engine::Pose& pose, std::string_view text,
                                  const Lettering& lettering);

/// Reads {"at": [x, y, z], "yaw": degrees}.
engine::Pose ReadPose(const engine::JsonNode& node);

}  // namespace content
