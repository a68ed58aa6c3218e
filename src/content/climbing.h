#pragma once

#include "engine/scene/scene_object.h"

// The moves with which a character uses the level. Add them while its prefab is being built, to a root with an
// animator and a body (content/character_rig.h).
namespace content {

/// From the edge of a ledge to the feet of whoever hangs there, as the clips have it: away from the wall, and up.
inline constexpr engine::Vec2 kHangOffset{0.34f, -1.7f};

/// Ladders, climbs onto whatever is on the ledge layer, which start from the air, and lowering oneself over its edge
/// while walking. The touch controls have no walk input, so the game's player runs off an edge and falls.
void AddClimbing(engine::SceneObject& root);
/// On top of those: hops between ledges, vaults, wall runs and pushing.
void AddAcrobatics(engine::SceneObject& root);

}  // namespace content
