#pragma once

#include "character/climbing/ledge.h"
#include "engine/physics/colliders.h"

// Things for the moves of content/climbing.h. Poses are in the parent's space.
namespace content {

/// Lines the top edge of one face of a box with grab points; `outwards` is that face's normal in the box's own space.
/// A ledge that is hopped to needs them, or a hop may end on one of its corners.
character::Ledge& AddGrabPoints(engine::BoxCollider& box, engine::Vec3 outwards);

/// A ladder against a wall, from which the climber steps onto a floor `height` above its foot. `foot` lies in the plane
/// of that floor's edge, and faces the way the climber does.
engine::SceneObject& AddLadder(engine::SceneObject& parent, const engine::Pose& foot, float height);

/// The place where a jump turns into a wall run. `start` lies on the ground at the wall's face, and faces along the
/// run.
engine::SceneObject& AddWallRunStart(engine::SceneObject& parent, const engine::Pose& start, bool wallOnRight);

/// A crate that can be gripped from all four sides.
engine::SceneObject& AddCrate(engine::SceneObject& parent, engine::Vec3 position);

}  // namespace content
