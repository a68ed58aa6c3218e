/*
 * Reads a figure's joints by bone name and rejects bones too short to have a clear direction.
 */
#include "engine/animation/skeleton.h"

#include "engine/core/json.h"

namespace engine {

Avatar Avatar::Read(const JsonNode& node) {
  constexpr float kShortestBone = 0.01f;
  Avatar avatar;
  for (const Bone bone : kAllBones) {
    const JsonNode joint = node[BoneName(bone)];
    avatar.joints[bone] = joint.As<Vec3>();
    // Offset needs the parent's joint, which has been read already because kAllBones lists parents
    // first. Limb IK divides by these lengths.
    if (glm::length(avatar.Offset(bone)) < kShortestBone) joint.Fail("apart from its parent's joint");
  }
  return avatar;
}

}  // namespace engine
