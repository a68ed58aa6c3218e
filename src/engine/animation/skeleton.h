#pragma once

#include <array>
#include <string_view>

#include "engine/core/math.h"

namespace engine {

class JsonNode;

/// The bones of a humanoid, each after its parent. Left is -x.
enum class Bone {
  Hips,
  Spine,
  Chest,
  Head,
  UpperArmL,
  LowerArmL,
  HandL,
  UpperArmR,
  LowerArmR,
  HandR,
  UpperLegL,
  LowerLegL,
  FootL,
  UpperLegR,
  LowerLegR,
  FootR,
};

/// Also the names of the bones' scene objects.
inline constexpr std::array<std::string_view, 16> kBoneNames = {
    "hips",      "spine", "chest",     "head",      "upperArmL", "lowerArmL", "handL",     "upperArmR",
    "lowerArmR", "handR", "upperLegL", "lowerLegL", "footL",     "upperLegR", "lowerLegR", "footR"};

/// One value for each bone.
template <class T>
struct PerBone : std::array<T, kBoneNames.size()> {
  constexpr T& operator[](Bone bone) { return this->data()[static_cast<int>(bone)]; }
  constexpr const T& operator[](Bone bone) const { return this->data()[static_cast<int>(bone)]; }
};

inline constexpr auto kAllBones = [] {
  std::array<Bone, kBoneNames.size()> bones{};
  for (size_t i = 0; i < bones.size(); ++i) bones[i] = static_cast<Bone>(i);
  return bones;
}();

constexpr std::string_view BoneName(Bone bone) { return kBoneNames[static_cast<int>(bone)]; }

/// The hips are their own parent.
constexpr Bone ParentOf(Bone bone) {
  using enum Bone;
  if (bone == UpperArmL || bone == UpperArmR) return Chest;
  if (bone == Hips || bone == UpperLegL || bone == UpperLegR) return Hips;
  return static_cast<Bone>(static_cast<int>(bone) - 1);
}

/// The same bone of the other side; a bone of the trunk is its own twin.
constexpr Bone TwinOf(Bone bone) {
  constexpr int kBonesInLimb = 3;
  const char side = BoneName(bone).back();
  const int step = side == 'L' ? kBonesInLimb : side == 'R' ? -kBonesInLimb : 0;
  return static_cast<Bone>(static_cast<int>(bone) + step);
}

constexpr bool IsFoot(Bone bone) { return bone == Bone::FootL || bone == Bone::FootR; }
constexpr bool IsHand(Bone bone) { return bone == Bone::HandL || bone == Bone::HandR; }

/// The proportions of a figure. At rest it faces +z, its limbs hang straight down and no bone is turned.
struct Avatar {
  PerBone<Vec3> joints{};  ///< In the figure's space.

  /// Reads an object from bone name to joint.
  static Avatar Read(const JsonNode& node);

  /// From the parent's joint, or for the hips from the figure's origin.
  Vec3 Offset(Bone bone) const { return bone == Bone::Hips ? joints[bone] : joints[bone] - joints[ParentOf(bone)]; }
};

}  // namespace engine
