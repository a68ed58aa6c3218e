/*
 * Poses a model by scene objects: binding records where each object stood at rest, and submitting
 * combines that with where it stands now.
 */
#include "engine/graphics/jointed_renderer.h"

#include <array>

#include "engine/graphics/frame_builder.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

/// How far limbs may reach beyond the model at rest, as a share of its largest side.
constexpr float kReach = 0.3f;

}  // namespace

// Walks the tree breadth first. `open` grows during the loop, so it is read by index, as an
// insertion may move its storage.
void JointedRenderer::BindBones(SceneObject& root) {
  joints_.clear();
  std::vector<SceneObject*> open{&root};
  for (size_t i = 0; i < open.size(); ++i) {
    // With the root at the origin and a joint resting at height 1, this lowers points by 1. If the
    // joint later moves to (2, 1, 0), the model's point (0, 1.5, 0) lands on (2, 1.5, 0).
    joints_.push_back({open[i], glm::inverse(open[i]->Matrix()) * root.Matrix()});
    const std::span<SceneObject* const> children = open[i]->Children();
    open.insert(open.end(), children.begin(), children.end());
  }
}

void JointedRenderer::OnCreate() {
  // Keeps a binding made before creation.
  if (joints_.empty()) BindBones(Object());
}

Bounds JointedRenderer::WorldBounds() const {
  const SharedModel& model = GetModel();
  if (!model) return Bounds{}.Transformed(Object().Matrix());
  const Vec3 size = model->LocalBounds().Size();
  const Bounds roomy =
      Bounds::Around(model->LocalBounds().Centre(), size + 2 * kReach * std::max({size.x, size.y, size.z}));
  // Follows the first bone, since the joints may move away from the renderer's own object.
  return roomy.Transformed(model->Bones().empty() ? Object().Matrix() : BoneMatrix(model->Bones().front()));
}

void JointedRenderer::Submit(FrameBuilder& frame) {
  if (!Live() || !GetModel()) return;
  std::array<Mat4, Model::kMaxBones + 1> matrices;
  size_t count = 0;
  // The object comes first, so bone i lies at i + 1, matching the bone numbers in the vertices.
  matrices[count++] = Object().Matrix();
  for (const std::string& bone : GetModel()->Bones()) matrices[count++] = BoneMatrix(bone);
  frame.AddModel(*this, {matrices.data(), count});
}

// If names repeat, the joint closest to the root wins.
Mat4 JointedRenderer::BoneMatrix(const std::string& bone) const {
  for (const Joint& joint : joints_) {
    if (joint.object && joint.object->name == bone) return joint.object->Matrix() * joint.modelToJoint;
  }
  return Object().Matrix();
}

}  // namespace engine
